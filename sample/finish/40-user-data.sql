-- The user has worked on today's first race in the east and on the main race of each course.
CREATE TEMP TABLE studied AS
  SELECT レースキー, 年月日, '%AD{' || 年月日 || '}%ED{' || 年月日 || '}' AS dates FROM T番組データ
  WHERE 年月日 = (SELECT max(年月日) FROM T番組データ)
    AND (substr(レースキー, 7) = '11' OR (substr(レースキー, 7) = '01' AND 開催区分 = '1'));

UPDATE T競走馬データ
  SET ユーザ印 = CASE 基準人気順位 WHEN 2 THEN '◎' WHEN 1 THEN '○' WHEN 4 THEN '▲' WHEN 3 THEN '△' WHEN 7 THEN '☆' END
  WHERE レースキー IN (SELECT レースキー FROM studied);
UPDATE T競走馬データ SET ユーザ短評 = '前走は不利。巻き返し濃厚', ユーザメモ = '内めの枠なら軸で。馬体重に注意。'
  WHERE ユーザ印 = '◎';

UPDATE T馬基本データ SET チェック = '次走注', ユーザ短評 = '直線で詰まって脚を余した', ユーザメモ = dates || '広いコースで見直したい。'
  FROM T競走馬データ AS runner JOIN studied USING (レースキー)
  WHERE runner.血統登録番号 = T馬基本データ.血統登録番号 AND ユーザ印 = '◎';
UPDATE T馬基本データ SET チェック = '穴候補', ユーザ短評 = '人気薄でこそ', ユーザメモ = '%FC{0}%BC{65535}' || dates || '流れが速くなれば浮上。'
  FROM T競走馬データ AS runner JOIN studied USING (レースキー)
  WHERE runner.血統登録番号 = T馬基本データ.血統登録番号 AND ユーザ印 = '☆';

UPDATE T番組データ
  SET チェック = '勝負', ユーザ短評 = '上位は拮抗、◎から手広く',
    ユーザメモ = dates || '先行馬がそろい、流れは速くなりそう。' || char(13, 10) || '差し馬を中心に組み立てる。'
  FROM studied WHERE studied.レースキー = T番組データ.レースキー AND substr(studied.レースキー, 7) = '11' AND 開催区分 = '1';
UPDATE T番組データ SET チェック = '見送', ユーザ短評 = '力の比較が難しい', ユーザメモ = '%BC{16711680}' || dates || 'パドックを見てから。'
  FROM studied WHERE studied.レースキー = T番組データ.レースキー AND 開催区分 = '2';

DROP TABLE studied;
