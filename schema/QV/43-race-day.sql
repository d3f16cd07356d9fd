-- One row per runner: what is known minutes before the start. Weather and going repeat in every row of a race.

CREATE TABLE T直前情報データ (
  レースキー TEXT NOT NULL, 馬番 TEXT NOT NULL, 取消フラグ TEXT, 天候 TEXT, 馬場状態 TEXT,
  単勝オッズ REAL, 複勝オッズ REAL, 人気 INTEGER,
  直前オッズ印 TEXT, 直前オッズ指数 REAL, 直前パドック印 TEXT, 直前パドック指数 REAL, 直前総合指数 REAL,
  直前馬具変更情報 TEXT, 脚元情報 TEXT, 馬体重 INTEGER, 増減 INTEGER,
  騎手コード２ TEXT, 騎手名２ TEXT, 負担重量２ INTEGER, 見習区分２ TEXT,
  PRIMARY KEY (レースキー, 馬番)
);

CREATE TABLE D直前情報データ (
  レースキー TEXT NOT NULL, 馬番 TEXT NOT NULL, 取消フラグ TEXT, 天候 TEXT, 馬場状態 TEXT,
  単勝オッズ REAL, 複勝オッズ REAL, 人気 INTEGER,
  直前オッズ印 TEXT, 直前オッズ指数 REAL, 直前パドック印 TEXT, 直前パドック指数 REAL, 直前総合指数 REAL,
  直前馬具変更情報 TEXT, 脚元情報 TEXT, 馬体重 INTEGER, 増減 INTEGER,
  騎手コード２ TEXT, 騎手名２ TEXT, 負担重量２ INTEGER, 見習区分２ TEXT,
  PRIMARY KEY (レースキー, 馬番)
);
