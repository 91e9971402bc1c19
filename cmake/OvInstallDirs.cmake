# Where `cmake --install` puts the program's parts, and how the installed program finds them
# from its own folder, so that an install moved to another prefix keeps working.
include(GNUInstallDirs)
set(TELMOLAB_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/telmolab)
file(RELATIVE_PATH TELMOLAB_BIN_TO_LIB /${CMAKE_INSTALL_BINDIR} /${CMAKE_INSTALL_LIBDIR})
file(RELATIVE_PATH TELMOLAB_BIN_TO_DATA /${CMAKE_INSTALL_BINDIR} /${TELMOLAB_INSTALL_DATADIR})
