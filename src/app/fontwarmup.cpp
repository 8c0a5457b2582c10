/*
 * Two semaphores order a worker thread and the application's thread, so that the configuration is
 * read before the database is filled.
 */
#include "fontwarmup.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <fontconfig/fontconfig.h>

FontWarmUp::FontWarmUp()
    : m_thread([this] {
          FcInit();
          m_configurationRead.release();
          m_applicationMade.acquire();
          if (!m_fill)
              return;
          QFontDatabase::families();
      })
{
}

FontWarmUp::~FontWarmUp()
{
    finish();
}

void FontWarmUp::fillFontDatabase()
{
    if (m_released)
        return;
    m_configurationRead.acquire();
    // The application's own font is settled here, on the thread that owns
    // the application.
    QGuiApplication::font();
    // Set before the release, so the worker sees it once its acquire returns.
    m_fill = true;
    m_released = true;
    m_applicationMade.release();
}

void FontWarmUp::finish()
{
    // Lets a still waiting worker leave unfilled; otherwise the join would block forever.
    if (!m_released) {
        m_released = true;
        m_applicationMade.release();
    }
    if (m_thread.joinable())
        m_thread.join();
}
