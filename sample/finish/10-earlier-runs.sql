INSERT INTO T前走データ SELECT * FROM D成績データ WHERE 血統登録番号 IN (SELECT 血統登録番号 FROM T競走馬データ);
INSERT INTO T前走拡張データ SELECT * FROM D成績拡張データ WHERE 競走成績キー IN (SELECT 競走成績キー FROM T前走データ);
