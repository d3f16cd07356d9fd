-- One row per runner: what is known the day before the race.

CREATE TABLE T競走馬データ (
  レースキー TEXT NOT NULL, 馬番 TEXT NOT NULL, 枠番 INTEGER, 血統登録番号 TEXT, 競走成績キー TEXT, 馬名 TEXT,
  データID TEXT,
  騎手コード TEXT, 騎手名 TEXT, 負担重量 INTEGER, 見習い区分 TEXT, ブリンカー TEXT,
  調教師コード TEXT, 調教師名 TEXT, 調教師所属 TEXT, 馬主名 TEXT, 馬主会コード TEXT, 輸送区分 TEXT,
  獲得賞金 INTEGER, 収得賞金 INTEGER, クラスコード TEXT, ローテーション INTEGER, 枠確馬体重 INTEGER,
  枠確増減 INTEGER,
  基準オッズ REAL, 基準人気順位 INTEGER, 基準複勝オッズ REAL, 基準複勝人気順位 INTEGER, 人気指数 INTEGER,
  ＩＤＭ印 TEXT, ＩＤＭ REAL, 騎手印 TEXT, 騎手指数 REAL, 情報印 TEXT, 情報指数 REAL, 総合印 TEXT, 総合指数 REAL,
  調教印 TEXT, 調教指数 REAL, 厩舎印 TEXT, 厩舎指数 REAL, 激走印 TEXT, 激走指数 INTEGER, 万券印 TEXT,
  万券指数 INTEGER,
  騎手期待連対率 REAL, 調教矢印コード TEXT, 厩舎評価コード TEXT, 脚質 TEXT, 上昇度 TEXT,
  距離適性 TEXT, 重適性コード TEXT, 芝適性コード TEXT, ダ適性コード TEXT, 蹄コード TEXT,
  特定情報◎ INTEGER, 特定情報○ INTEGER, 特定情報▲ INTEGER, 特定情報△ INTEGER, 特定情報× INTEGER,
  総合情報◎ INTEGER, 総合情報○ INTEGER, 総合情報▲ INTEGER, 総合情報△ INTEGER, 総合情報× INTEGER,
  CID調教素点 REAL, CID厩舎素点 REAL, CID素点 REAL, CID REAL, LS指数 REAL, LS評価 TEXT, EM REAL,
  騎手ＢＢ印 TEXT, 騎手ＢＢ◎単勝回収率 INTEGER, 騎手ＢＢ◎連対率 INTEGER,
  厩舎ＢＢ印 TEXT, 厩舎ＢＢ◎単勝回収率 INTEGER, 厩舎ＢＢ◎連対率 INTEGER,
  走法 TEXT, 体型 TEXT, 体型総合１ TEXT, 体型総合２ TEXT, 体型総合３ TEXT, 馬特記１ TEXT, 馬特記２ TEXT,
  馬特記３ TEXT,
  前走馬体コード TEXT, 前走気配コード TEXT,
  前走１競走成績キー TEXT, 前走２競走成績キー TEXT, 前走３競走成績キー TEXT, 前走４競走成績キー TEXT,
  前走５競走成績キー TEXT,
  ユーザ印 TEXT, ユーザ短評 TEXT, ユーザメモ TEXT,
  PRIMARY KEY (レースキー, 馬番)
);

CREATE TABLE D競走馬データ (
  レースキー TEXT NOT NULL, 馬番 TEXT NOT NULL, 枠番 INTEGER, 血統登録番号 TEXT, 競走成績キー TEXT, 馬名 TEXT,
  データID TEXT,
  騎手コード TEXT, 騎手名 TEXT, 負担重量 INTEGER, 見習い区分 TEXT, ブリンカー TEXT,
  調教師コード TEXT, 調教師名 TEXT, 調教師所属 TEXT, 馬主名 TEXT, 馬主会コード TEXT, 輸送区分 TEXT,
  獲得賞金 INTEGER, 収得賞金 INTEGER, クラスコード TEXT, ローテーション INTEGER, 枠確馬体重 INTEGER,
  枠確増減 INTEGER,
  基準オッズ REAL, 基準人気順位 INTEGER, 基準複勝オッズ REAL, 基準複勝人気順位 INTEGER, 人気指数 INTEGER,
  ＩＤＭ印 TEXT, ＩＤＭ REAL, 騎手印 TEXT, 騎手指数 REAL, 情報印 TEXT, 情報指数 REAL, 総合印 TEXT, 総合指数 REAL,
  調教印 TEXT, 調教指数 REAL, 厩舎印 TEXT, 厩舎指数 REAL, 激走印 TEXT, 激走指数 INTEGER, 万券印 TEXT,
  万券指数 INTEGER,
  騎手期待連対率 REAL, 調教矢印コード TEXT, 厩舎評価コード TEXT, 脚質 TEXT, 上昇度 TEXT,
  距離適性 TEXT, 重適性コード TEXT, 芝適性コード TEXT, ダ適性コード TEXT, 蹄コード TEXT,
  特定情報◎ INTEGER, 特定情報○ INTEGER, 特定情報▲ INTEGER, 特定情報△ INTEGER, 特定情報× INTEGER,
  総合情報◎ INTEGER, 総合情報○ INTEGER, 総合情報▲ INTEGER, 総合情報△ INTEGER, 総合情報× INTEGER,
  CID調教素点 REAL, CID厩舎素点 REAL, CID素点 REAL, CID REAL, LS指数 REAL, LS評価 TEXT, EM REAL,
  騎手ＢＢ印 TEXT, 騎手ＢＢ◎単勝回収率 INTEGER, 騎手ＢＢ◎連対率 INTEGER,
  厩舎ＢＢ印 TEXT, 厩舎ＢＢ◎単勝回収率 INTEGER, 厩舎ＢＢ◎連対率 INTEGER,
  走法 TEXT, 体型 TEXT, 体型総合１ TEXT, 体型総合２ TEXT, 体型総合３ TEXT, 馬特記１ TEXT, 馬特記２ TEXT,
  馬特記３ TEXT,
  前走馬体コード TEXT, 前走気配コード TEXT,
  前走１競走成績キー TEXT, 前走２競走成績キー TEXT, 前走３競走成績キー TEXT, 前走４競走成績キー TEXT,
  前走５競走成績キー TEXT,
  ユーザ印 TEXT, ユーザ短評 TEXT, ユーザメモ TEXT,
  PRIMARY KEY (レースキー, 馬番)
);

-- Records and sire statistics of this week's runners.
CREATE TABLE T競走馬拡張データ (
  レースキー TEXT NOT NULL, 馬番 TEXT NOT NULL,
  JRA成績 TEXT, 交流成績 TEXT, 他成績 TEXT, 芝ダ障害別成績 TEXT, 芝ダ障害別距離成績 TEXT, トラック距離成績 TEXT,
  ローテ成績 TEXT, 回り成績 TEXT, 騎手成績 TEXT, 良成績 TEXT, 稍成績 TEXT, 重成績 TEXT,
  Ｓペース成績 TEXT, Ｍペース成績 TEXT, Ｈペース成績 TEXT, 季節成績 TEXT, 枠成績 TEXT,
  騎手距離成績 TEXT, 騎手トラック距離成績 TEXT, 騎手調教師別成績 TEXT, 騎手馬主別成績 TEXT, 騎手ブリンカ成績 TEXT,
  調教師馬主別成績 TEXT,
  父馬産駒芝連対率 REAL, 父馬産駒ダ連対率 REAL, 父馬産駒連対平均距離 INTEGER,
  母父馬産駒芝連対率 REAL, 母父馬産駒ダ連対率 REAL, 母父馬産駒連対平均距離 INTEGER,
  PRIMARY KEY (レースキー, 馬番)
);
