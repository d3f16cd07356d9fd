-- One row per race.

CREATE TABLE T番組データ (
  レースキー TEXT NOT NULL PRIMARY KEY, 年月日 TEXT, 発走時間 TEXT, 開催区分 TEXT,
  レース名 TEXT, 回数 TEXT, グレード TEXT, 種別 TEXT, 条件 TEXT, 記号A TEXT, 記号B TEXT, 記号C TEXT, 重量 TEXT,
  芝ダ障害コード TEXT, 右左 TEXT, 内外 TEXT, 距離 INTEGER, 頭数 INTEGER,
  チェック TEXT, ユーザ短評 TEXT, ユーザメモ TEXT
);
CREATE INDEX T番組データ_年月日 ON T番組データ (年月日);
CREATE INDEX T番組データ_チェック ON T番組データ (チェック) WHERE チェック IS NOT NULL;

CREATE TABLE D番組データ (
  レースキー TEXT NOT NULL PRIMARY KEY, 年月日 TEXT, 発走時間 TEXT, 開催区分 TEXT,
  レース名 TEXT, 回数 TEXT, グレード TEXT, 種別 TEXT, 条件 TEXT, 記号A TEXT, 記号B TEXT, 記号C TEXT, 重量 TEXT,
  芝ダ障害コード TEXT, 右左 TEXT, 内外 TEXT, 距離 INTEGER, 頭数 INTEGER,
  チェック TEXT, ユーザ短評 TEXT, ユーザメモ TEXT
);
CREATE INDEX D番組データ_年月日 ON D番組データ (年月日);
CREATE INDEX D番組データ_チェック ON D番組データ (チェック) WHERE チェック IS NOT NULL;
