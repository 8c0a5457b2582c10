/*
 * Builds one chart picture with its own drawing surface for each of the three sheets at
 * construction, then hands them out by sheet number.
 */
#include "frmgraph.h"

#include "common/twips.h"
#include "render/picturebox.h"
#include "render/surface.h"

frmGraph::frmGraph(QWidget *parent) : QWidget(parent)
{
    setObjectName("frmGraph");
    resize(twipsSizeToPixels(11925, 8205));
    for (int s = 1; s <= 3; ++s) {
        auto *surface = new Surface(PictureWidth, PictureHeight, true, this);
        auto *picture = new PictureBox(surface, this);
        picture->setObjectName(QStringLiteral("picGraph%1").arg(s));
        picture->setGeometry(twipsRectToPixels(240, 240, PictureWidth, PictureHeight));
        picture->hide();
        // Stored under the sheet number itself, without a shift to zero, so both getters and the
        // hiding loop index from 1.
        m_surfaces[std::size_t(s)] = surface;
        m_pictures[std::size_t(s)] = picture;
    }
}

Surface *frmGraph::surface(int sheet) const
{
    // A sheet number such as 0 or 4 gives a null pointer, which callers must expect.
    return sheet >= 1 && sheet <= 3 ? m_surfaces[std::size_t(sheet)] : nullptr;
}

PictureBox *frmGraph::picGraph(int sheet) const
{
    return sheet >= 1 && sheet <= 3 ? m_pictures[std::size_t(sheet)] : nullptr;
}

void frmGraph::hideAllPictures()
{
    for (int s = 1; s <= 3; ++s)
        m_pictures[std::size_t(s)]->hide();
}
