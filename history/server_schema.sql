-- Zotal's schema on a school's PostgreSQL server, version 1: made or brought up to date in one
-- transaction, and safe to run again. Run it as a role that may create roles (a superuser or one
-- with CREATEROLE), with `zotal-report --setup-server` or `psql -f zotal-server.sql DBNAME`.
--
-- Pupils' logins are members of zotal_pupil: they add answers and cannot read, change or delete
-- any. Teachers' logins are members of zotal_teacher: they read and delete.
BEGIN;

CREATE SCHEMA IF NOT EXISTS zotal;

CREATE TABLE IF NOT EXISTS zotal.schema_version (
  version integer NOT NULL
);

-- One row per answer, as the programs keep it in their history (schema version 2), with the
-- machine and class it came from and when the server received it.
CREATE TABLE IF NOT EXISTS zotal.answers (
  id uuid PRIMARY KEY,
  time bigint NOT NULL,
  session_start bigint NOT NULL,
  set_start bigint NOT NULL,
  program text NOT NULL,
  child text NOT NULL,
  level integer NOT NULL,
  mode text NOT NULL,
  top integer NOT NULL,
  bottom integer NOT NULL,
  third integer NOT NULL,
  result integer NOT NULL,
  answer text NOT NULL,
  marks text NOT NULL,
  outcome text NOT NULL,
  helps bigint NOT NULL,
  seconds integer NOT NULL,
  source text NOT NULL,
  machine text NOT NULL,
  class text NOT NULL,
  received timestamptz NOT NULL DEFAULT now()
);

-- The report lists a class's children and reads one child's answers in time order.
CREATE INDEX IF NOT EXISTS answers_by_child ON zotal.answers (class, child, time);

-- PostgreSQL has no CREATE ROLE IF NOT EXISTS.
DO $$
BEGIN
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'zotal_pupil') THEN
    CREATE ROLE zotal_pupil NOLOGIN;
  END IF;
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'zotal_teacher') THEN
    CREATE ROLE zotal_teacher NOLOGIN;
  END IF;
END
$$;

REVOKE ALL ON zotal.answers, zotal.schema_version FROM PUBLIC;
REVOKE ALL ON zotal.answers FROM zotal_pupil, zotal_teacher;
GRANT USAGE ON SCHEMA zotal TO zotal_pupil, zotal_teacher;
GRANT SELECT ON zotal.schema_version TO zotal_pupil, zotal_teacher;
-- INSERT ... ON CONFLICT (id) reads the id column, and nothing else of any row.
GRANT INSERT ON zotal.answers TO zotal_pupil;
GRANT SELECT (id) ON zotal.answers TO zotal_pupil;
GRANT SELECT, DELETE ON zotal.answers TO zotal_teacher;

DELETE FROM zotal.schema_version;
INSERT INTO zotal.schema_version (version) VALUES (1);

COMMIT;
