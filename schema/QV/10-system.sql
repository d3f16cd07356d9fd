-- Tables that live in other files. A path is relative to this file.
CREATE TABLE Sリンク (テーブル名 TEXT PRIMARY KEY, パス TEXT NOT NULL);
INSERT INTO Sリンク VALUES ('表示項目設定', 'QVViewD.mdb'), ('T分析結果テーブル', 'data/wexo_this.mdb');

-- Installed add-ins; パス is the command that starts one.
CREATE TABLE Sアドイン管理 (ソフトID TEXT NOT NULL PRIMARY KEY, 名称 TEXT, パス TEXT);

-- Fields of further tables; the column-set editor offers those whose 区分 is 'B'.
CREATE TABLE Sアドイン項目管理 (区分 TEXT, テーブル名 TEXT, 項目名 TEXT);

-- Requests that wait for the odds fetcher, in rowid order. MODE '4' asks for the odds of a race.
CREATE TABLE PAT通信tbl (MODE TEXT, レースキー TEXT);
