// Placed first on the include path of the core library: every Qt Widgets
// header includes this one, so a widget header reached from the core stops
// the build here instead of linking windows into the screen-free code.
#error "The core library (tabro_core) must not use Qt Widgets; move this code to tabro_widgets."
