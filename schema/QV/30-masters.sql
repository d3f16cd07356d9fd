-- Horses, jockeys and trainers. They have no past twins: past races refer to the same rows.

CREATE TABLE T馬基本データ (
  血統登録番号 TEXT NOT NULL PRIMARY KEY, 馬名 TEXT, 馬名キー TEXT, 性別コード TEXT, 毛色コード TEXT,
  馬記号コード TEXT, 生年月日 TEXT,
  父馬名 TEXT, 父馬生年 TEXT, 父系統コード TEXT, 母馬名 TEXT, 母馬生年 TEXT, 母父馬名 TEXT, 母父馬生年 TEXT,
  母父系統コード TEXT,
  生産者名 TEXT, 産地名 TEXT, 抹消 TEXT, データ年月日 TEXT,
  チェック TEXT, ユーザ短評 TEXT, ユーザメモ TEXT
);
CREATE INDEX T馬基本データ_チェック ON T馬基本データ (チェック) WHERE チェック IS NOT NULL;

CREATE TABLE T騎手マスタ (
  騎手コード TEXT NOT NULL PRIMARY KEY, 騎手名 TEXT, 騎手カナ TEXT, 所属コード TEXT, 所属地域名 TEXT,
  生年月日 TEXT, 抹消 TEXT, データ年月日 TEXT
);
CREATE INDEX T騎手マスタ_名 ON T騎手マスタ (騎手名);

CREATE TABLE T調教師マスタ (
  調教師コード TEXT NOT NULL PRIMARY KEY, 調教師名 TEXT, 調教師カナ TEXT, 所属コード TEXT, 所属地域名 TEXT,
  生年月日 TEXT, 抹消 TEXT, データ年月日 TEXT
);
CREATE INDEX T調教師マスタ_名 ON T調教師マスタ (調教師名);
