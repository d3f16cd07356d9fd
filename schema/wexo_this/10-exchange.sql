-- Bets that wait for the bet add-in, and show-race requests (種類 '0'), in rowid order.
CREATE TABLE T分析結果テーブル (レースキー TEXT, 種類 TEXT, 買い目 TEXT, 金額 INTEGER);
