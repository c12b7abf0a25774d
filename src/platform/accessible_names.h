#pragma once
// What screen readers hear is what the windows show. Qt names a widget
// after the label whose buddy it is, or, with none, after the frame (group
// box) it stands in. Where that falls short, the help is here:
// - A kit control (kit_control.h) is a widget around the Qt widget that
//   takes the focus; a label names the control, so Qt finds no label for
//   the Qt widget inside. That widget is given the control's caption.
// - Qt names a table by nothing but a name of its own. The table inside a
//   kit grid is given its grid's caption as above; a grid that fills a
//   window with no frame around it (the channel and FM grids) is read under
//   the window's title.
// - A frame with a title inside a frame would be named after the outer
//   frame's title; it is given its own.
// - An editor laid over a grid's cell has no label: it takes the heading of
//   the column it stands in (KitGrid::nameEditor).
// No other name is ever set.

class QWidget;

// The Qt widget inside a kit control (the end of its focus proxies) takes
// the caption of the label that names the control, or the title of the
// frame the control stands in (for a grid straight in a window, the
// window's title). The kit runs it whenever a control is shown or takes the
// focus.
void NameInputAfterCaption(QWidget* control);

// Every kit control and frame within a window, as above. The window base runs
// it after each window's load, once the window has set its captions.
void NameWithinWindow(QWidget* window);
