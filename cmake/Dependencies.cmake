# What the game is built on. The Debian packages are listed in tools/packages.txt.

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(Freetype REQUIRED)
find_package(PNG REQUIRED)
find_package(pugixml REQUIRED)
pkg_check_modules(Unibreak REQUIRED IMPORTED_TARGET libunibreak)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(EGL REQUIRED IMPORTED_TARGET egl)

# Debian's own Python, which sees Debian's Pillow and NumPy; another may come first on PATH.
find_program(PYTHON python3 HINTS /usr/bin REQUIRED)

find_file(LATIN_FONT LiberationSans-Bold.ttf REQUIRED
          PATHS /usr/share/fonts/truetype/liberation2 /usr/share/fonts/truetype/liberation)
find_file(CHINESE_FONT NotoSansCJK-Bold.ttc REQUIRED PATHS /usr/share/fonts/opentype/noto)
