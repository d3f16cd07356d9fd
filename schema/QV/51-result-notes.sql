-- Observations on a finished run: notes, tack, legs, comments, lanes at the corners and furlong times.

CREATE TABLE T成績拡張データ (
  競走成績キー TEXT NOT NULL PRIMARY KEY,
  特記1 TEXT, 特記2 TEXT, 特記3 TEXT, 特記4 TEXT, 特記5 TEXT, 特記6 TEXT,
  馬具1 TEXT, 馬具2 TEXT, 馬具3 TEXT, 馬具4 TEXT, 馬具5 TEXT, 馬具6 TEXT, 馬具7 TEXT, 馬具8 TEXT,
  ハミ TEXT, バンテージ TEXT, 蹄鉄 TEXT, 蹄状態 TEXT, ソエ TEXT, 骨瘤 TEXT,
  脚元総合1 TEXT, 脚元総合2 TEXT, 脚元総合3 TEXT, 脚元総合4 TEXT,
  脚元左前1 TEXT, 脚元左前2 TEXT, 脚元左前3 TEXT, 脚元左前4 TEXT,
  脚元右前1 TEXT, 脚元右前2 TEXT, 脚元右前3 TEXT, 脚元右前4 TEXT,
  脚元左後1 TEXT, 脚元左後2 TEXT, 脚元左後3 TEXT, 脚元左後4 TEXT,
  脚元右後1 TEXT, 脚元右後2 TEXT, 脚元右後3 TEXT, 脚元右後4 TEXT,
  パドックコメント TEXT, 馬具コメント TEXT, 脚元コメント TEXT, レースコメント TEXT,
  コーナー位置１ INTEGER, コーナー位置２ INTEGER, コーナー位置３ INTEGER, コーナー位置４ INTEGER,
  ハロンタイム01 INTEGER, ハロンタイム02 INTEGER, ハロンタイム03 INTEGER, ハロンタイム04 INTEGER,
  ハロンタイム05 INTEGER, ハロンタイム06 INTEGER, ハロンタイム07 INTEGER, ハロンタイム08 INTEGER,
  ハロンタイム09 INTEGER, ハロンタイム10 INTEGER, ハロンタイム11 INTEGER, ハロンタイム12 INTEGER,
  ハロンタイム13 INTEGER, ハロンタイム14 INTEGER, ハロンタイム15 INTEGER, ハロンタイム16 INTEGER,
  ハロンタイム17 INTEGER, ハロンタイム18 INTEGER
);

CREATE TABLE D成績拡張データ (
  競走成績キー TEXT NOT NULL PRIMARY KEY,
  特記1 TEXT, 特記2 TEXT, 特記3 TEXT, 特記4 TEXT, 特記5 TEXT, 特記6 TEXT,
  馬具1 TEXT, 馬具2 TEXT, 馬具3 TEXT, 馬具4 TEXT, 馬具5 TEXT, 馬具6 TEXT, 馬具7 TEXT, 馬具8 TEXT,
  ハミ TEXT, バンテージ TEXT, 蹄鉄 TEXT, 蹄状態 TEXT, ソエ TEXT, 骨瘤 TEXT,
  脚元総合1 TEXT, 脚元総合2 TEXT, 脚元総合3 TEXT, 脚元総合4 TEXT,
  脚元左前1 TEXT, 脚元左前2 TEXT, 脚元左前3 TEXT, 脚元左前4 TEXT,
  脚元右前1 TEXT, 脚元右前2 TEXT, 脚元右前3 TEXT, 脚元右前4 TEXT,
  脚元左後1 TEXT, 脚元左後2 TEXT, 脚元左後3 TEXT, 脚元左後4 TEXT,
  脚元右後1 TEXT, 脚元右後2 TEXT, 脚元右後3 TEXT, 脚元右後4 TEXT,
  パドックコメント TEXT, 馬具コメント TEXT, 脚元コメント TEXT, レースコメント TEXT,
  コーナー位置１ INTEGER, コーナー位置２ INTEGER, コーナー位置３ INTEGER, コーナー位置４ INTEGER,
  ハロンタイム01 INTEGER, ハロンタイム02 INTEGER, ハロンタイム03 INTEGER, ハロンタイム04 INTEGER,
  ハロンタイム05 INTEGER, ハロンタイム06 INTEGER, ハロンタイム07 INTEGER, ハロンタイム08 INTEGER,
  ハロンタイム09 INTEGER, ハロンタイム10 INTEGER, ハロンタイム11 INTEGER, ハロンタイム12 INTEGER,
  ハロンタイム13 INTEGER, ハロンタイム14 INTEGER, ハロンタイム15 INTEGER, ハロンタイム16 INTEGER,
  ハロンタイム17 INTEGER, ハロンタイム18 INTEGER
);

CREATE TABLE T前走拡張データ (
  競走成績キー TEXT NOT NULL PRIMARY KEY,
  特記1 TEXT, 特記2 TEXT, 特記3 TEXT, 特記4 TEXT, 特記5 TEXT, 特記6 TEXT,
  馬具1 TEXT, 馬具2 TEXT, 馬具3 TEXT, 馬具4 TEXT, 馬具5 TEXT, 馬具6 TEXT, 馬具7 TEXT, 馬具8 TEXT,
  ハミ TEXT, バンテージ TEXT, 蹄鉄 TEXT, 蹄状態 TEXT, ソエ TEXT, 骨瘤 TEXT,
  脚元総合1 TEXT, 脚元総合2 TEXT, 脚元総合3 TEXT, 脚元総合4 TEXT,
  脚元左前1 TEXT, 脚元左前2 TEXT, 脚元左前3 TEXT, 脚元左前4 TEXT,
  脚元右前1 TEXT, 脚元右前2 TEXT, 脚元右前3 TEXT, 脚元右前4 TEXT,
  脚元左後1 TEXT, 脚元左後2 TEXT, 脚元左後3 TEXT, 脚元左後4 TEXT,
  脚元右後1 TEXT, 脚元右後2 TEXT, 脚元右後3 TEXT, 脚元右後4 TEXT,
  パドックコメント TEXT, 馬具コメント TEXT, 脚元コメント TEXT, レースコメント TEXT,
  コーナー位置１ INTEGER, コーナー位置２ INTEGER, コーナー位置３ INTEGER, コーナー位置４ INTEGER,
  ハロンタイム01 INTEGER, ハロンタイム02 INTEGER, ハロンタイム03 INTEGER, ハロンタイム04 INTEGER,
  ハロンタイム05 INTEGER, ハロンタイム06 INTEGER, ハロンタイム07 INTEGER, ハロンタイム08 INTEGER,
  ハロンタイム09 INTEGER, ハロンタイム10 INTEGER, ハロンタイム11 INTEGER, ハロンタイム12 INTEGER,
  ハロンタイム13 INTEGER, ハロンタイム14 INTEGER, ハロンタイム15 INTEGER, ハロンタイム16 INTEGER,
  ハロンタイム17 INTEGER, ハロンタイム18 INTEGER
);
