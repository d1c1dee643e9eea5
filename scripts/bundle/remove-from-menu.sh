#!/bin/sh
# Takes Rivalkit's menu entry and icons out of ~/.local/share (or $XDG_DATA_HOME), as
# add-to-menu.sh put them there. The folder itself stays; delete it to remove Rivalkit.
set -eu
data="${XDG_DATA_HOME:-$HOME/.local/share}"
case "$data" in /*) ;; *) data="$HOME/.local/share" ;; esac
rm -f "$data/applications/org.example.Rivalkit.desktop"
rm -f "$data"/icons/hicolor/*/apps/org.example.Rivalkit.*
command -v update-desktop-database >/dev/null 2>&1 &&
  update-desktop-database "$data/applications" >/dev/null 2>&1 || true
echo "Rivalkit's menu entry is removed."
