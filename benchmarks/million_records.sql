-- Fills the backend's empty tables with a million players, on SQLite or PostgreSQL.
-- Scores run from 0 to two million. Each is the product of two evenly spread numbers, so that, as in a real
-- ranking, the bottom is crowded.

INSERT INTO accounts (name, password_hash)
WITH RECURSIVE numbers (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < 1000000)
SELECT 'P' || (1000000 + n), '' FROM numbers;

INSERT INTO records (object_id, account_id, name, date, high_score, icon, level, language, coins)
SELECT 'abcdef0123456789a' || (1000000 + id), id, name, '2031/3/9',
       (id * 7919 % 100003) * (id * 104729 % 20011) / 1000, 1 + id % 3, 1 + id % 99, id % 12, id % 5000
FROM accounts;

INSERT INTO score_bands (band, records)
SELECT high_score / 1024, COUNT(*) FROM records GROUP BY high_score / 1024;
