-- Deviation values: 50 + 10 * (index - mean) / standard deviation, within the field of one race.
--
-- Each subject has the same seven objects. Q標準偏差 is appended to レース単位情報, then Q偏差値 to 偏差値; the triggers
-- make a new row replace the old one whatever conflict clause the INSERT carries. A runner without an index gets NULL,
-- and a field of equal values gets 50 throughout.
--
-- Not every SQLite has sqrt(), so the root r of the variance v is found by Newton's method. It starts from the range
-- of the values, which is never below the root and is exactly 0 for equal values, and stops when r no longer falls.

CREATE TABLE レース単位情報（ＩＤＭ） (レースキー TEXT PRIMARY KEY, 平均 REAL, 標準偏差 REAL) WITHOUT ROWID;
CREATE TABLE 偏差値（ＩＤＭ） (
  レースキー TEXT, 馬番 TEXT, ＩＤＭ偏差値 REAL, PRIMARY KEY (レースキー, 馬番)
) WITHOUT ROWID;
CREATE TABLE 偏差値（ＩＤＭ・過去分） (
  レースキー TEXT, 馬番 TEXT, ＩＤＭ偏差値 REAL, PRIMARY KEY (レースキー, 馬番)
) WITHOUT ROWID;
CREATE TRIGGER レース単位情報（ＩＤＭ）_置換 BEFORE INSERT ON レース単位情報（ＩＤＭ） BEGIN
  DELETE FROM レース単位情報（ＩＤＭ） WHERE レースキー = NEW.レースキー;
END;
CREATE TRIGGER 偏差値（ＩＤＭ）_置換 BEFORE INSERT ON 偏差値（ＩＤＭ） BEGIN
  DELETE FROM 偏差値（ＩＤＭ） WHERE レースキー = NEW.レースキー AND 馬番 = NEW.馬番;
END;
CREATE VIEW Q標準偏差（ＩＤＭ） AS
  WITH RECURSIVE step (レースキー, 平均, v, r) AS (
    SELECT レースキー, avg(x), max(avg(x * x) - avg(x) * avg(x), 0), max(x) - min(x)
    FROM (SELECT レースキー, ＩＤＭ AS x FROM T競走馬データ) GROUP BY レースキー
    UNION ALL SELECT レースキー, 平均, v, (r + v / r) / 2 FROM step WHERE (r + v / r) / 2 < r)
  SELECT レースキー, 平均, min(r) AS 標準偏差 FROM step GROUP BY レースキー;
CREATE VIEW Q偏差値（ＩＤＭ） AS
  SELECT レースキー, 馬番, 50 + (ＩＤＭ - 平均) * coalesce(10 / 標準偏差, 0) AS ＩＤＭ偏差値
  FROM T競走馬データ JOIN レース単位情報（ＩＤＭ） USING (レースキー);

CREATE TABLE レース単位情報（前日情報） (レースキー TEXT PRIMARY KEY, 平均 REAL, 標準偏差 REAL) WITHOUT ROWID;
CREATE TABLE 偏差値（前日情報） (
  レースキー TEXT, 馬番 TEXT, 前日偏差値 REAL, PRIMARY KEY (レースキー, 馬番)
) WITHOUT ROWID;
CREATE TABLE 偏差値（前日情報・過去分） (
  レースキー TEXT, 馬番 TEXT, 前日偏差値 REAL, PRIMARY KEY (レースキー, 馬番)
) WITHOUT ROWID;
CREATE TRIGGER レース単位情報（前日情報）_置換 BEFORE INSERT ON レース単位情報（前日情報） BEGIN
  DELETE FROM レース単位情報（前日情報） WHERE レースキー = NEW.レースキー;
END;
CREATE TRIGGER 偏差値（前日情報）_置換 BEFORE INSERT ON 偏差値（前日情報） BEGIN
  DELETE FROM 偏差値（前日情報） WHERE レースキー = NEW.レースキー AND 馬番 = NEW.馬番;
END;
CREATE VIEW Q標準偏差（前日情報） AS
  WITH RECURSIVE step (レースキー, 平均, v, r) AS (
    SELECT レースキー, avg(x), max(avg(x * x) - avg(x) * avg(x), 0), max(x) - min(x)
    FROM (SELECT レースキー, 総合指数 AS x FROM T競走馬データ) GROUP BY レースキー
    UNION ALL SELECT レースキー, 平均, v, (r + v / r) / 2 FROM step WHERE (r + v / r) / 2 < r)
  SELECT レースキー, 平均, min(r) AS 標準偏差 FROM step GROUP BY レースキー;
CREATE VIEW Q偏差値（前日情報） AS
  SELECT レースキー, 馬番, 50 + (総合指数 - 平均) * coalesce(10 / 標準偏差, 0) AS 前日偏差値
  FROM T競走馬データ JOIN レース単位情報（前日情報） USING (レースキー);

CREATE TABLE レース単位情報（激走指数） (レースキー TEXT PRIMARY KEY, 平均 REAL, 標準偏差 REAL) WITHOUT ROWID;
CREATE TABLE 偏差値（激走指数） (
  レースキー TEXT, 馬番 TEXT, 激走偏差値 REAL, PRIMARY KEY (レースキー, 馬番)
) WITHOUT ROWID;
CREATE TABLE 偏差値（激走指数・過去分） (
  レースキー TEXT, 馬番 TEXT, 激走偏差値 REAL, PRIMARY KEY (レースキー, 馬番)
) WITHOUT ROWID;
CREATE TRIGGER レース単位情報（激走指数）_置換 BEFORE INSERT ON レース単位情報（激走指数） BEGIN
  DELETE FROM レース単位情報（激走指数） WHERE レースキー = NEW.レースキー;
END;
CREATE TRIGGER 偏差値（激走指数）_置換 BEFORE INSERT ON 偏差値（激走指数） BEGIN
  DELETE FROM 偏差値（激走指数） WHERE レースキー = NEW.レースキー AND 馬番 = NEW.馬番;
END;
CREATE VIEW Q標準偏差（激走指数） AS
  WITH RECURSIVE step (レースキー, 平均, v, r) AS (
    SELECT レースキー, avg(x), max(avg(x * x) - avg(x) * avg(x), 0), max(x) - min(x)
    FROM (SELECT レースキー, 激走指数 AS x FROM T競走馬データ) GROUP BY レースキー
    UNION ALL SELECT レースキー, 平均, v, (r + v / r) / 2 FROM step WHERE (r + v / r) / 2 < r)
  SELECT レースキー, 平均, min(r) AS 標準偏差 FROM step GROUP BY レースキー;
CREATE VIEW Q偏差値（激走指数） AS
  SELECT レースキー, 馬番, 50 + (激走指数 - 平均) * coalesce(10 / 標準偏差, 0) AS 激走偏差値
  FROM T競走馬データ JOIN レース単位情報（激走指数） USING (レースキー);

CREATE TABLE レース単位情報（直前情報） (レースキー TEXT PRIMARY KEY, 平均 REAL, 標準偏差 REAL) WITHOUT ROWID;
CREATE TABLE 偏差値（直前情報） (
  レースキー TEXT, 馬番 TEXT, 直前偏差値 REAL, PRIMARY KEY (レースキー, 馬番)
) WITHOUT ROWID;
CREATE TABLE 偏差値（直前情報・過去分） (
  レースキー TEXT, 馬番 TEXT, 直前偏差値 REAL, PRIMARY KEY (レースキー, 馬番)
) WITHOUT ROWID;
CREATE TRIGGER レース単位情報（直前情報）_置換 BEFORE INSERT ON レース単位情報（直前情報） BEGIN
  DELETE FROM レース単位情報（直前情報） WHERE レースキー = NEW.レースキー;
END;
CREATE TRIGGER 偏差値（直前情報）_置換 BEFORE INSERT ON 偏差値（直前情報） BEGIN
  DELETE FROM 偏差値（直前情報） WHERE レースキー = NEW.レースキー AND 馬番 = NEW.馬番;
END;
CREATE VIEW Q標準偏差（直前情報） AS
  WITH RECURSIVE step (レースキー, 平均, v, r) AS (
    SELECT レースキー, avg(x), max(avg(x * x) - avg(x) * avg(x), 0), max(x) - min(x)
    FROM (SELECT レースキー, 直前総合指数 AS x FROM T直前情報データ) GROUP BY レースキー
    UNION ALL SELECT レースキー, 平均, v, (r + v / r) / 2 FROM step WHERE (r + v / r) / 2 < r)
  SELECT レースキー, 平均, min(r) AS 標準偏差 FROM step GROUP BY レースキー;
CREATE VIEW Q偏差値（直前情報） AS
  SELECT レースキー, 馬番, 50 + (直前総合指数 - 平均) * coalesce(10 / 標準偏差, 0) AS 直前偏差値
  FROM T直前情報データ JOIN レース単位情報（直前情報） USING (レースキー);
