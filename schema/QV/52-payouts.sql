-- One row per finished race: yen for a stake of 100. An entry that was not paid holds zeros.

CREATE TABLE T払戻情報データ (
  レースキー TEXT NOT NULL PRIMARY KEY,
  単勝馬番１ TEXT, 単勝払戻１ INTEGER, 単勝馬番２ TEXT, 単勝払戻２ INTEGER,
  複勝馬番１ TEXT, 複勝払戻１ INTEGER, 複勝馬番２ TEXT, 複勝払戻２ INTEGER, 複勝馬番３ TEXT, 複勝払戻３ INTEGER,
  複勝馬番４ TEXT, 複勝払戻４ INTEGER,
  枠連組合せ１ TEXT, 枠連払戻１ INTEGER, 枠連組合せ２ TEXT, 枠連払戻２ INTEGER,
  馬連組合せ１ TEXT, 馬連払戻１ INTEGER, 馬連組合せ２ TEXT, 馬連払戻２ INTEGER,
  ワイド組合せ１ TEXT, ワイド払戻１ INTEGER, ワイド組合せ２ TEXT, ワイド払戻２ INTEGER, ワイド組合せ３ TEXT,
  ワイド払戻３ INTEGER, ワイド組合せ４ TEXT, ワイド払戻４ INTEGER, ワイド組合せ５ TEXT, ワイド払戻５ INTEGER,
  馬単組合せ１ TEXT, 馬単払戻１ INTEGER, 馬単組合せ２ TEXT, 馬単払戻２ INTEGER,
  ３連複組合せ１ TEXT, ３連複払戻１ INTEGER, ３連複組合せ２ TEXT, ３連複払戻２ INTEGER,
  ３連単組合せ１ TEXT, ３連単払戻１ INTEGER, ３連単組合せ２ TEXT, ３連単払戻２ INTEGER
);

CREATE TABLE D払戻情報データ (
  レースキー TEXT NOT NULL PRIMARY KEY,
  単勝馬番１ TEXT, 単勝払戻１ INTEGER, 単勝馬番２ TEXT, 単勝払戻２ INTEGER,
  複勝馬番１ TEXT, 複勝払戻１ INTEGER, 複勝馬番２ TEXT, 複勝払戻２ INTEGER, 複勝馬番３ TEXT, 複勝払戻３ INTEGER,
  複勝馬番４ TEXT, 複勝払戻４ INTEGER,
  枠連組合せ１ TEXT, 枠連払戻１ INTEGER, 枠連組合せ２ TEXT, 枠連払戻２ INTEGER,
  馬連組合せ１ TEXT, 馬連払戻１ INTEGER, 馬連組合せ２ TEXT, 馬連払戻２ INTEGER,
  ワイド組合せ１ TEXT, ワイド払戻１ INTEGER, ワイド組合せ２ TEXT, ワイド払戻２ INTEGER, ワイド組合せ３ TEXT,
  ワイド払戻３ INTEGER, ワイド組合せ４ TEXT, ワイド払戻４ INTEGER, ワイド組合せ５ TEXT, ワイド払戻５ INTEGER,
  馬単組合せ１ TEXT, 馬単払戻１ INTEGER, 馬単組合せ２ TEXT, 馬単払戻２ INTEGER,
  ３連複組合せ１ TEXT, ３連複払戻１ INTEGER, ３連複組合せ２ TEXT, ３連複払戻２ INTEGER,
  ３連単組合せ１ TEXT, ３連単払戻１ INTEGER, ３連単組合せ２ TEXT, ３連単払戻２ INTEGER
);
