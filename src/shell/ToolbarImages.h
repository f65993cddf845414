#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

// The main window's pictures, drawn at start: the toolbar's image list, the background the
// window shows when the program folder holds no logo.jpg, and the program's icon.

constexpr int kToolbarImageSize = 32;

// The picture of one toolbar image index (1 to 23, as the toolbar's buttons name them). An
// index the toolbar does not use gives a null pixmap.
QPixmap ToolbarImage(int index);

// The designed background picture, 1000 by 650 pixels.
QImage DesignedBackground();

// The program's icon, a basketball, which every window and dialog of the program carries in
// place of the toolkit's.
QIcon ProgramIcon();
