-- Today's runners that carry a watch label, with the figures of their earlier runs. Rates are in percent.
CREATE TABLE T本日のお気に入り (
  レースキー TEXT NOT NULL, 馬番 TEXT NOT NULL, 血統登録番号 TEXT,
  お気に入り名称 TEXT, グループ名 TEXT, 名称 TEXT, コメント TEXT, 年月 TEXT, 折りたたみ TEXT,
  度数 INTEGER, １着数 INTEGER, ２着数 INTEGER, ３着数 INTEGER, 着外数 INTEGER,
  勝率 REAL, 連対率 REAL, 複勝率 REAL, 単勝回収率 REAL, 複勝回収率 REAL, 単回収率 REAL, 複回収率 REAL,
  PRIMARY KEY (レースキー, 馬番)
);
