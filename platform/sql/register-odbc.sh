#!/usr/bin/env bash
# Registers the SQLite 3 ODBC driver with unixODBC as "SQLite3", the name the
# program's embedded connections use. Idempotent: nothing happens when the
# driver is registered already (Debian's libsqliteodbc usually does it).
set -euo pipefail

name=SQLite3
if odbcinst -q -d -n "$name" >/dev/null 2>&1; then
  exit 0
fi

lib=$(ls /usr/lib/*/odbc/libsqlite3odbc.so 2>/dev/null | head -n1 || true)
if [ -z "$lib" ]; then
  echo "register-odbc: libsqlite3odbc.so not found (is libsqliteodbc installed?)" >&2
  exit 1
fi

template=$(mktemp)
trap 'rm -f "$template"' EXIT
cat >"$template" <<INI
[$name]
Description=SQLite3 ODBC Driver
Driver=$lib
Setup=$lib
INI
if [ "$(id -u)" -eq 0 ]; then as_root=(); else as_root=(sudo); fi
"${as_root[@]}" odbcinst -i -d -f "$template"
odbcinst -q -d -n "$name" >/dev/null
echo "register-odbc: registered $name ($lib)"
