#!/bin/sh
# Writes the package's changelog in Debian's format, compressed without a time stamp:
# one entry for the newest release of CHANGELOG.md (its version and date), pointing at
# CHANGELOG.md, which the package carries beside it.
# Usage: debian-changelog.sh CHANGELOG.md OUTPUT.gz
set -eu
heading="$(sed -n 's/^## \([0-9][0-9.]*\) - \([0-9-]*\)$/\1 \2/p' "$1" | head -n 1)"
version="${heading% *}"
date="$(LC_ALL=C date -u -R -d "${heading#* } 12:00")"
printf 'rivalkit (%s) stable; urgency=medium\n\n  * Release %s. Its changes are listed in CHANGELOG.md beside this file.\n\n -- The Rivalkit authors <rivalkit@example.org>  %s\n' \
  "$version" "$version" "$date" | gzip -n -9 >"$2"
