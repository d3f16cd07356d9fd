-- This week's odds, and the base odds that the data service expected. -1 stands for no odds.

CREATE TABLE Tオッズ単複 (
  レースキー TEXT, 馬番1 TEXT, 単勝オッズ REAL, 単勝人気 INTEGER, 複勝オッズ下 REAL, 複勝オッズ上 REAL,
  取得時間 TEXT,
  PRIMARY KEY (レースキー, 馬番1)
) WITHOUT ROWID;
CREATE TABLE T基準オッズ単複 (
  レースキー TEXT, 馬番1 TEXT, 単勝基準 REAL, 複勝基準 REAL,
  PRIMARY KEY (レースキー, 馬番1)
) WITHOUT ROWID;

CREATE TABLE Tオッズ枠連 (
  レースキー TEXT, 枠番1 TEXT, 枠番2 TEXT, 枠連オッズ REAL,
  PRIMARY KEY (レースキー, 枠番1, 枠番2)
) WITHOUT ROWID;
CREATE TABLE T基準オッズ枠連 (
  レースキー TEXT, 枠番1 TEXT, 枠番2 TEXT, 枠連基準 REAL,
  PRIMARY KEY (レースキー, 枠番1, 枠番2)
) WITHOUT ROWID;

CREATE TABLE Tオッズ馬連 (
  レースキー TEXT, 馬番1 TEXT, 馬番2 TEXT, 馬連オッズ REAL,
  PRIMARY KEY (レースキー, 馬番1, 馬番2)
) WITHOUT ROWID;
CREATE TABLE T基準オッズ馬連 (
  レースキー TEXT, 馬番1 TEXT, 馬番2 TEXT, 馬連基準 REAL,
  PRIMARY KEY (レースキー, 馬番1, 馬番2)
) WITHOUT ROWID;

CREATE TABLE Tオッズワイド (
  レースキー TEXT, 馬番1 TEXT, 馬番2 TEXT, ワイドオッズ下 REAL, ワイドオッズ上 REAL,
  PRIMARY KEY (レースキー, 馬番1, 馬番2)
) WITHOUT ROWID;
CREATE TABLE T基準オッズワイド (
  レースキー TEXT, 馬番1 TEXT, 馬番2 TEXT, ワイド基準 REAL,
  PRIMARY KEY (レースキー, 馬番1, 馬番2)
) WITHOUT ROWID;

CREATE TABLE Tオッズ馬単 (
  レースキー TEXT, 馬番1 TEXT, 馬番2 TEXT, 馬単オッズ REAL,
  PRIMARY KEY (レースキー, 馬番1, 馬番2)
) WITHOUT ROWID;
CREATE TABLE T基準オッズ馬単 (
  レースキー TEXT, 馬番1 TEXT, 馬番2 TEXT, 馬単基準 REAL,
  PRIMARY KEY (レースキー, 馬番1, 馬番2)
) WITHOUT ROWID;

CREATE TABLE Tオッズ３連複 (
  レースキー TEXT, 馬番1 TEXT, 馬番2 TEXT, 馬番3 TEXT, ３連複オッズ REAL,
  PRIMARY KEY (レースキー, 馬番1, 馬番2, 馬番3)
) WITHOUT ROWID;
CREATE TABLE T基準オッズ３連複 (
  レースキー TEXT, 馬番1 TEXT, 馬番2 TEXT, 馬番3 TEXT, ３連複基準 REAL,
  PRIMARY KEY (レースキー, 馬番1, 馬番2, 馬番3)
) WITHOUT ROWID;

CREATE TABLE Tオッズ３連単 (
  レースキー TEXT, 馬番1 TEXT, 馬番2 TEXT, 馬番3 TEXT, ３連単オッズ REAL,
  PRIMARY KEY (レースキー, 馬番1, 馬番2, 馬番3)
) WITHOUT ROWID;
CREATE TABLE T基準オッズ３連単 (
  レースキー TEXT, 馬番1 TEXT, 馬番2 TEXT, 馬番3 TEXT, ３連単基準 REAL,
  PRIMARY KEY (レースキー, 馬番1, 馬番2, 馬番3)
) WITHOUT ROWID;
