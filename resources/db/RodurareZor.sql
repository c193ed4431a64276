-- RodurareZor.db: the resource database kept beside ZozAzo.db.  The client only
-- recognises it by its table TMatrix and replaces the file as a whole; it reads
-- no row of it during a run.
BEGIN TRANSACTION;
CREATE TABLE TMatrix (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    Name VARCHAR(64),
    Param TEXT
);
COMMIT;
