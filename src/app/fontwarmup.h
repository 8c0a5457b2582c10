#pragma once

#include <semaphore>
#include <thread>

// Reading the font configuration is the longest single step of a fresh
// start, and the window needs it before its first text. FontWarmUp does it
// on a thread of its own while the application connects to the window
// system, and then fills the application's font database there while the
// first windows are built; the first font used waits for the database
// (Qt's font database guards itself), never reads the configuration twice.
class FontWarmUp {
public:
    // Starts reading the configuration; made before the application.
    FontWarmUp();
    // Joins the thread.
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

    // Once the application exists and before anything uses a font: waits
    // until the configuration is read, then fills the font database on the
    // thread, and returns at once.
    void fillFontDatabase();

    // Waits until the thread is done; the application outlives it.
    void finish();

private:
    std::binary_semaphore m_configurationRead{0};
    std::binary_semaphore m_applicationMade{0};
    bool m_fill = false;
    bool m_released = false;
    std::thread m_thread;
};
