# Warnings every target of the game builds with.
function(vantry_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
endfunction()

# Qt's and GoogleTest's headers are most of the compile time of the windows
# and their tests: each target that uses them compiles them once.
function(vantry_precompile_qt target)
  target_precompile_headers(${target} PRIVATE
    <QtCore/QObject> <QtCore/QString> <QtGui/QImage> <QtGui/QPixmap>
    <QtWidgets/QAbstractButton> <QtWidgets/QLabel> <QtWidgets/QMainWindow> <QtWidgets/QWidget>)
endfunction()
