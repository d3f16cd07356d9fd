-- An earlier run as the five-run card shows it: its key and 35 fields, ready for reading.
CREATE VIEW 前走データ AS
SELECT run.競走成績キー,
  substr(年月日, 1, 4) || '/' || substr(年月日, 5, 2) || '/' || substr(年月日, 7, 2) AS 年月日,
  回, C場.場, 日, R || 'R' AS R,
  coalesce(nullif(レース名, ''), 競走条件) AS レース名,
  nullif(着順, 0) AS 着順, 距離, substr(芝ダート, 1, 1) AS 芝ダート, C馬場状態.馬場状態,
  (タイム / 1000) || ':' || substr(タイム, -3, 2) || '.' || substr(タイム, -1) AS タイム,
  CAST(前３Ｆ / 10.0 AS TEXT) AS 前３Ｆ, CAST(後３Ｆ / 10.0 AS TEXT) AS 後３Ｆ,
  nullif(コーナー順位1, 0) AS コーナー順位1, nullif(コーナー順位2, 0) AS コーナー順位2,
  nullif(コーナー順位3, 0) AS コーナー順位3, nullif(コーナー順位4, 0) AS コーナー順位4,
  "1(2)着馬名", CAST("1(2)着タイム差" / 10.0 AS TEXT) AS "1(2)着タイム差",
  騎手名, CAST(斤量 / 10.0 AS TEXT) AS 斤量,
  (SELECT group_concat(馬具短縮, ' ') FROM C馬具
   WHERE 馬具コード IN (馬具1, 馬具2, 馬具3, 馬具4, 馬具5, 馬具6, 馬具7, 馬具8)) AS 馬具,
  馬体, CAST(round(直前パドック指数, 1) AS TEXT) AS 直前パドック指数, 気配,
  CAST(round(ＩＤＭ) AS INTEGER) AS ＩＤＭ,
  CASE 上昇度コード WHEN '1' THEN 'AA' WHEN '2' THEN 'Ａ' WHEN '3' THEN 'Ｂ' WHEN '4' THEN 'Ｃ' WHEN '5' THEN 'Ｄ' END
    AS 上昇度,
  (SELECT 特記短縮 FROM C特記 WHERE 特記コード = 特記1) AS 特記1,
  (SELECT 特記短縮 FROM C特記 WHERE 特記コード = 特記2) AS 特記2,
  (SELECT 特記短縮 FROM C特記 WHERE 特記コード = 特記3) AS 特記3,
  (SELECT 特記短縮 FROM C特記 WHERE 特記コード = 特記4) AS 特記4,
  パドックコメント, 馬具コメント, 脚元コメント, レースコメント
FROM T前走データ AS run
  LEFT JOIN T前走拡張データ USING (競走成績キー)
  LEFT JOIN D直前情報データ USING (レースキー, 馬番)
  LEFT JOIN C場 ON 場コード = run.場
  LEFT JOIN C競走条件 ON 競走条件コード = 条件
  LEFT JOIN C芝ダ障害 USING (芝ダ障害コード)
  LEFT JOIN C馬場状態 ON 馬場状態コード = run.馬場状態
  LEFT JOIN C馬体 USING (馬体コード)
  LEFT JOIN C気配 USING (気配コード);
