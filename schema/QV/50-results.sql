-- One row per finished run.

CREATE TABLE T成績データ (
  競走成績キー TEXT NOT NULL PRIMARY KEY, レースキー TEXT, 馬番 TEXT, 血統登録番号 TEXT, 馬名 TEXT,
  年月日 TEXT, 場 TEXT, 回 INTEGER, 日 INTEGER, R INTEGER, レース名 TEXT, 頭数 INTEGER,
  距離 INTEGER, 芝ダ障害コード TEXT, 馬場状態 TEXT, 条件 TEXT, 競走種別 TEXT, 競走記号 TEXT, 重量 TEXT,
  クラスコード TEXT,
  着順 INTEGER, タイム TEXT, 騎手名 TEXT, 斤量 INTEGER, 調教師名 TEXT, 馬体重 INTEGER, 増減 INTEGER,
  確定単勝オッズ REAL, 確定単勝人気順位 INTEGER, 確定複勝オッズ REAL, "10時単勝オッズ" REAL,
  "10時複勝オッズ" REAL,
  単勝 INTEGER, 単勝２ INTEGER, 複勝 INTEGER,
  ＩＤＭ REAL, 素点 INTEGER, 馬場差 INTEGER, ペース INTEGER, 出遅 INTEGER, 位置取 INTEGER,
  不利 INTEGER, 前不利 INTEGER, 中不利 INTEGER, 後不利 INTEGER, レース INTEGER, コース取り INTEGER,
  上昇度コード TEXT, 馬体コード TEXT, 気配コード TEXT, レースペース TEXT, 馬ペース TEXT,
  テン指数 REAL, 上がり指数 REAL, ペース指数 REAL, レースＰ指数 REAL,
  "1(2)着馬名" TEXT, "1(2)着タイム差" INTEGER, 前３Ｆ INTEGER, 後３Ｆ INTEGER, 前３Ｆ先頭差 INTEGER,
  後３Ｆ先頭差 INTEGER,
  コーナー順位1 INTEGER, コーナー順位2 INTEGER, コーナー順位3 INTEGER, コーナー順位4 INTEGER
);

CREATE TABLE D成績データ (
  競走成績キー TEXT NOT NULL PRIMARY KEY, レースキー TEXT, 馬番 TEXT, 血統登録番号 TEXT, 馬名 TEXT,
  年月日 TEXT, 場 TEXT, 回 INTEGER, 日 INTEGER, R INTEGER, レース名 TEXT, 頭数 INTEGER,
  距離 INTEGER, 芝ダ障害コード TEXT, 馬場状態 TEXT, 条件 TEXT, 競走種別 TEXT, 競走記号 TEXT, 重量 TEXT,
  クラスコード TEXT,
  着順 INTEGER, タイム TEXT, 騎手名 TEXT, 斤量 INTEGER, 調教師名 TEXT, 馬体重 INTEGER, 増減 INTEGER,
  確定単勝オッズ REAL, 確定単勝人気順位 INTEGER, 確定複勝オッズ REAL, "10時単勝オッズ" REAL,
  "10時複勝オッズ" REAL,
  単勝 INTEGER, 単勝２ INTEGER, 複勝 INTEGER,
  ＩＤＭ REAL, 素点 INTEGER, 馬場差 INTEGER, ペース INTEGER, 出遅 INTEGER, 位置取 INTEGER,
  不利 INTEGER, 前不利 INTEGER, 中不利 INTEGER, 後不利 INTEGER, レース INTEGER, コース取り INTEGER,
  上昇度コード TEXT, 馬体コード TEXT, 気配コード TEXT, レースペース TEXT, 馬ペース TEXT,
  テン指数 REAL, 上がり指数 REAL, ペース指数 REAL, レースＰ指数 REAL,
  "1(2)着馬名" TEXT, "1(2)着タイム差" INTEGER, 前３Ｆ INTEGER, 後３Ｆ INTEGER, 前３Ｆ先頭差 INTEGER,
  後３Ｆ先頭差 INTEGER,
  コーナー順位1 INTEGER, コーナー順位2 INTEGER, コーナー順位3 INTEGER, コーナー順位4 INTEGER
);

-- The earlier runs of this week's runners.
CREATE TABLE T前走データ (
  競走成績キー TEXT NOT NULL PRIMARY KEY, レースキー TEXT, 馬番 TEXT, 血統登録番号 TEXT, 馬名 TEXT,
  年月日 TEXT, 場 TEXT, 回 INTEGER, 日 INTEGER, R INTEGER, レース名 TEXT, 頭数 INTEGER,
  距離 INTEGER, 芝ダ障害コード TEXT, 馬場状態 TEXT, 条件 TEXT, 競走種別 TEXT, 競走記号 TEXT, 重量 TEXT,
  クラスコード TEXT,
  着順 INTEGER, タイム TEXT, 騎手名 TEXT, 斤量 INTEGER, 調教師名 TEXT, 馬体重 INTEGER, 増減 INTEGER,
  確定単勝オッズ REAL, 確定単勝人気順位 INTEGER, 確定複勝オッズ REAL, "10時単勝オッズ" REAL,
  "10時複勝オッズ" REAL,
  単勝 INTEGER, 単勝２ INTEGER, 複勝 INTEGER,
  ＩＤＭ REAL, 素点 INTEGER, 馬場差 INTEGER, ペース INTEGER, 出遅 INTEGER, 位置取 INTEGER,
  不利 INTEGER, 前不利 INTEGER, 中不利 INTEGER, 後不利 INTEGER, レース INTEGER, コース取り INTEGER,
  上昇度コード TEXT, 馬体コード TEXT, 気配コード TEXT, レースペース TEXT, 馬ペース TEXT,
  テン指数 REAL, 上がり指数 REAL, ペース指数 REAL, レースＰ指数 REAL,
  "1(2)着馬名" TEXT, "1(2)着タイム差" INTEGER, 前３Ｆ INTEGER, 後３Ｆ INTEGER, 前３Ｆ先頭差 INTEGER,
  後３Ｆ先頭差 INTEGER,
  コーナー順位1 INTEGER, コーナー順位2 INTEGER, コーナー順位3 INTEGER, コーナー順位4 INTEGER
);
CREATE INDEX T前走データ_馬 ON T前走データ (血統登録番号, 年月日);
