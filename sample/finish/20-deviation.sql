-- This week, through the stored queries.
INSERT INTO レース単位情報（ＩＤＭ） SELECT * FROM Q標準偏差（ＩＤＭ）;
INSERT INTO 偏差値（ＩＤＭ） SELECT * FROM Q偏差値（ＩＤＭ）;
INSERT INTO レース単位情報（前日情報） SELECT * FROM Q標準偏差（前日情報）;
INSERT INTO 偏差値（前日情報） SELECT * FROM Q偏差値（前日情報）;
INSERT INTO レース単位情報（激走指数） SELECT * FROM Q標準偏差（激走指数）;
INSERT INTO 偏差値（激走指数） SELECT * FROM Q偏差値（激走指数）;
INSERT INTO レース単位情報（直前情報） SELECT * FROM Q標準偏差（直前情報）;
INSERT INTO 偏差値（直前情報） SELECT * FROM Q偏差値（直前情報）;

-- The past, for which there are no stored queries.
INSERT INTO 偏差値（ＩＤＭ・過去分）
  SELECT レースキー, 馬番, 50 + (x - avg(x) OVER race)
    * coalesce(10 / sqrt(avg(x * x) OVER race - pow(avg(x) OVER race, 2)), 0)
  FROM (SELECT レースキー, 馬番, ＩＤＭ AS x FROM D競走馬データ) WINDOW race AS (PARTITION BY レースキー);
INSERT INTO 偏差値（前日情報・過去分）
  SELECT レースキー, 馬番, 50 + (x - avg(x) OVER race)
    * coalesce(10 / sqrt(avg(x * x) OVER race - pow(avg(x) OVER race, 2)), 0)
  FROM (SELECT レースキー, 馬番, 総合指数 AS x FROM D競走馬データ) WINDOW race AS (PARTITION BY レースキー);
INSERT INTO 偏差値（激走指数・過去分）
  SELECT レースキー, 馬番, 50 + (x - avg(x) OVER race)
    * coalesce(10 / sqrt(avg(x * x) OVER race - pow(avg(x) OVER race, 2)), 0)
  FROM (SELECT レースキー, 馬番, 激走指数 AS x FROM D競走馬データ) WINDOW race AS (PARTITION BY レースキー);
INSERT INTO 偏差値（直前情報・過去分）
  SELECT レースキー, 馬番, 50 + (x - avg(x) OVER race)
    * coalesce(10 / sqrt(avg(x * x) OVER race - pow(avg(x) OVER race, 2)), 0)
  FROM (SELECT レースキー, 馬番, 直前総合指数 AS x FROM D直前情報データ) WINDOW race AS (PARTITION BY レースキー);
