-- How each runner was trained for its race.

CREATE TABLE T調教分析データ (
  競走成績キー TEXT NOT NULL PRIMARY KEY, レースキー TEXT, 馬番 TEXT,
  調教タイプ TEXT, 調教コース種別 TEXT, 坂 TEXT, Ｗ TEXT, ダ TEXT, 芝 TEXT, プ TEXT, 障 TEXT,
  調教距離 TEXT, 調教重点 TEXT, 追切指数 INTEGER, 仕上指数 INTEGER, 調教量評価 TEXT, 仕上指数変化 TEXT,
  調教コメント TEXT, コメント年月日 TEXT, 調教評価 TEXT
);

CREATE TABLE D調教分析データ (
  競走成績キー TEXT NOT NULL PRIMARY KEY, レースキー TEXT, 馬番 TEXT,
  調教タイプ TEXT, 調教コース種別 TEXT, 坂 TEXT, Ｗ TEXT, ダ TEXT, 芝 TEXT, プ TEXT, 障 TEXT,
  調教距離 TEXT, 調教重点 TEXT, 追切指数 INTEGER, 仕上指数 INTEGER, 調教量評価 TEXT, 仕上指数変化 TEXT,
  調教コメント TEXT, コメント年月日 TEXT, 調教評価 TEXT
);
