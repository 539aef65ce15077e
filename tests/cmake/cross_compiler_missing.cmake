# A cross build whose compiler is missing stops configuring and names the package to install.
# Run with cmake -DSOURCE=... -DBINARY=... -P.
include(${CMAKE_CURRENT_LIST_DIR}/configurerefused.cmake)
tq5_expect_configure_refused("a cross build without its compiler"
  "install the Debian package g\\+\\+-aarch64-linux-gnu" output -DTQ5_WINDOW=OFF
  -DCMAKE_TOOLCHAIN_FILE=${SOURCE}/cmake/aarch64.cmake -DTQ5_AARCH64_CXX=${BINARY}/no-such-compiler)
