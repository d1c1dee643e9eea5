#!/bin/sh
# Adds Rivalkit to the desktop's menu, for this account: a menu entry and its icons in
# ~/.local/share (or $XDG_DATA_HOME), pointing at this folder. Run it again after moving
# the folder; remove-from-menu.sh takes them away.
set -eu
here="$(cd "$(dirname "$0")" && pwd)"
data="${XDG_DATA_HOME:-$HOME/.local/share}"
case "$data" in /*) ;; *) data="$HOME/.local/share" ;; esac
mkdir -p "$data/applications"
for icon in "$here"/share/icons/*/apps/org.example.Rivalkit.*; do
  size="$(basename "$(dirname "$(dirname "$icon")")")"
  mkdir -p "$data/icons/hicolor/$size/apps"
  cp "$icon" "$data/icons/hicolor/$size/apps/"
done
# The program's path in the Exec key's quoting: every character that is not plain quoted.
exec_path="$(printf '%s' "$here/bin/rivalkit" | sed 's/[\\"`$]/\\\\&/g')"
sed "s|^Exec=.*|Exec=\"$exec_path\" --from-desktop|" "$here/share/rivalkit/org.example.Rivalkit.desktop" \
  >"$data/applications/org.example.Rivalkit.desktop"
command -v update-desktop-database >/dev/null 2>&1 &&
  update-desktop-database "$data/applications" >/dev/null 2>&1 || true
echo "Rivalkit is in the menu (its entry: $data/applications/org.example.Rivalkit.desktop)."
