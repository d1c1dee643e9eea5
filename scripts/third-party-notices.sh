#!/usr/bin/env bash
# Prints Rivalkit-THIRD-PARTY-NOTICES.txt for Rivalkit.exe: the licences of what mingw-w64 links
# into it statically, taken from the installed toolchain's own Debian copyright files so
# that they match the versions used. What the exe holds was read off the linker's map
# (-Wl,-Map): members of libstdc++, libgcc and libgcc_eh (GCC), of libpthread
# (winpthreads), and of the mingw-w64 runtime (crt2.o, libmingw32, libmingwex, and the
# import libraries of Windows' own DLLs, with libuuid's interface ids).
set -euo pipefail
gcc_copyright=/usr/share/doc/gcc-mingw-w64-base/copyright
mingw_copyright=/usr/share/doc/mingw-w64-common/copyright
gpl3=/usr/share/common-licenses/GPL-3
for file in "$gcc_copyright" "$mingw_copyright" "$gpl3"; do
  [ -f "$file" ] || { echo "third-party-notices.sh: $file is missing" >&2; exit 1; }
done
gcc_version="$(dpkg-query -W -f='${Version}' gcc-mingw-w64-base)"
mingw_version="$(dpkg-query -W -f='${Version}' mingw-w64-common)"
rule() { printf '\n%s\n\n' "=============================================================================="; }

cat <<TEXT
Third-party notices for Rivalkit.exe

Rivalkit.exe is linked statically with parts of the following libraries. Their
licences follow in full.

1. The GCC runtime: the GNU C++ library (libstdc++) and libgcc, from GCC for
   mingw-w64 (Debian package gcc-mingw-w64-base $gcc_version).
   Licence: GNU General Public License 3 with the GCC Runtime Library Exception
   3.1, which allows linking them into programs under any licence.

2. winpthreads, the POSIX threads library of mingw-w64, and the mingw-w64
   runtime: start-up code, libmingw32, libmingwex and the import libraries of
   Windows' own DLLs (Debian package mingw-w64-common $mingw_version).
   Licence: the MIT-style licence of winpthreads, the Zope Public License 2.1 and
   public domain for the runtime, and the other terms named below for single
   files.
TEXT
rule
echo "Licences of mingw-w64 (winpthreads and the runtime), from Debian's copyright file"
rule
cat "$mingw_copyright"
rule
echo "Licences of GCC (libstdc++ and libgcc), with the GCC Runtime Library Exception,"
echo "from Debian's copyright file"
rule
cat "$gcc_copyright"
rule
echo "GNU General Public License, version 3"
rule
cat "$gpl3"
