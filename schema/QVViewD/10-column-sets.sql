-- The user's column sets: one row per column of a set.
CREATE TABLE 表示項目設定 (設定名 TEXT, 表示順 INTEGER, テーブル名 TEXT, 項目名 TEXT);
CREATE INDEX 表示項目設定_順 ON 表示項目設定 (設定名, 表示順);
