# Shared by the install tests: an install of the build into a temporary
# prefix, and a listing of every file under a folder with its bytes' sum.

# install_into BUILD PREFIX: a quiet install; false when it failed. As the
# component, so the list of a real install's files (install_manifest.txt)
# stays that install's.
install_into() { cmake --install "$1" --prefix "$2" --component zt >/dev/null; }

# listing FOLDER: every path under the folder with its mode, and every
# file's checksum; two listings are equal when nothing there changed.
listing() {
  (cd "$1" && find . -printf '%p %M\n' | sort && find . -type f -exec md5sum {} + | sort)
}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
