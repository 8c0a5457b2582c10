#pragma once

#include "fillstyle.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// One drawing operation of a surface with the state it was drawn in: the
// coordinates as the caller gave them (twips), the colour actually used
// (the explicit one or ForeColor; BackColor for Cls and a new BackColor), the
// width, the fill and, for Print, the place and font of the text.
struct DrawOperation {
    enum class Kind { Cls, BackColor, Line, Box, FilledBox, Circle, Print };

    Kind kind = Kind::Cls;
    double x1 = 0; // Circle: centre x; Print: CurrentX
    double y1 = 0; // Circle: centre y; Print: CurrentY
    double x2 = 0; // Circle: radius
    double y2 = 0;
    std::int32_t color = 0;
    int drawWidth = 1; // pixels
    FillStyle fillStyle = FillStyle::Transparent;
    std::int32_t fillColor = 0;
    QString text;
    QString fontName;
    double fontSize = 0; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;

    // One line naming the operation and what matters for its kind, for
    // example "Box 1400,700 11515,5505 color 0x00000000 width 4 fill 1/0x00000000".
    QString toString() const;

    bool operator==(const DrawOperation &other) const = default;
};

// Collects the operations of a surface that records (Surface::setRecorder).
class DrawRecorder {
public:
    void record(const DrawOperation &operation) { m_operations.push_back(operation); }
    const std::vector<DrawOperation> &operations() const { return m_operations; }
    void clear() { m_operations.clear(); }
    // Every operation as its toString() line, optionally only those of one kind.
    QStringList lines() const;
    QStringList lines(DrawOperation::Kind kind) const;

private:
    std::vector<DrawOperation> m_operations;
};
