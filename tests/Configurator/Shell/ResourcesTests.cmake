# The program's own font and icons, read from the same resource file the window uses.
zelmar_add_test_program(ConfiguratorShellResourcesTests
  SOURCES ${PROJECT_SOURCE_DIR}/tests/Support/QtTestMain.cpp ResourcesTests.cpp
    ${PROJECT_SOURCE_DIR}/src/Configurator/Shell/Resources/Resources.qrc
  LIBRARIES Qt6::Widgets Qt6::Test
  LABELS shell)
set_target_properties(ConfiguratorShellResourcesTests PROPERTIES AUTORCC ON)
