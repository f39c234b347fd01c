#!/usr/bin/env bash
# The programs' library search path (RPATH/RUNPATH) must hold only absolute
# folders: an empty or relative entry has the loader search the folder the
# game is started from, and load whatever library lies there.
# Usage: check_search_path.sh <program>...
set -euo pipefail
command -v readelf >/dev/null || { echo "SKIP: readelf is not installed"; exit 77; }
status=0
for program in "$@"; do
  paths=$(readelf -d "$program" | sed -n 's/.*(R\(UN\)\{0,1\}PATH).*\[\(.*\)\]$/\2/p')
  [ -n "$paths" ] || continue
  # Split on ':' keeping empty entries, a trailing one included.
  while IFS= read -r -d: entry; do
    case "$entry" in
      /* | '$ORIGIN'*) ;;
      *) echo "FAIL: $program searches the folder it is started from ('$entry' in '$paths')"
         status=1
         break ;;
    esac
  done <<<"$paths:"
done
[ $status -eq 0 ] && echo PASS
exit $status
