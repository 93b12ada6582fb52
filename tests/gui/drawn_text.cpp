/*
 * Collects the text a widget draws by rendering it onto an off-screen device whose engine records
 * text and discards everything else. drawnText builds one device per call, sized to the control.
 * It tells the engine whether the control's own font is bold, lets the widget render, and copies
 * out what the engine gathered. Only text items reach the result; shapes and images are ignored.
 */
#include "drawn_text.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QWidget>

namespace {

/// Keeps each run of text painted on it and draws nothing.
class TextKeepingEngine : public QPaintEngine {
public:
    // Every feature, so that the painter hands each call over as it is rather than as a path.
    TextKeepingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    // Filled across every drawTextItem call of one render. Runs are joined with no separator
    // between them.
    DrawnText drawn;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState&) override {}

    void drawTextItem(const QPointF&, const QTextItem& item) override
    {
        drawn.text += item.text();
        // Once set, marked stays true. Boldness counts only when it differs from the control's
        // font, so a bold control's ordinary text is not taken as markup.
        drawn.marked = drawn.marked || item.font().underline() || item.font().bold() != m_baseBold;
    }
    void setBaseBold(bool bold) { m_baseBold = bold; }

    void drawRects(const QRect*, int) override {}
    void drawRects(const QRectF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}

private:
    bool m_baseBold = false;
};

/// A device of the control's size at the desktop's 96 dots per inch, painted by the engine above.
class TextKeepingDevice : public QPaintDevice {
public:
    explicit TextKeepingDevice(QSize size) : m_size(size) {}

    // paintEngine is const, so the engine is held mutable to hand out a writable pointer.
    QPaintEngine* paintEngine() const override { return &m_engine; }
    TextKeepingEngine& engine() { return m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        constexpr int Dpi = 96;
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            // Pixels to millimetres at 96 dpi, truncated. For example, 96 px gives 96 * 254 / 960
            // = 25.
            return m_size.width() * 254 / (10 * Dpi);
        case PdmHeightMM:
            return m_size.height() * 254 / (10 * Dpi);
        case PdmNumColors:
            return 0;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return Dpi;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        }
        // Any metric not listed reads as 0.
        return 0;
    }

private:
    QSize m_size;
    mutable TextKeepingEngine m_engine;
};

} // namespace

DrawnText drawnText(QWidget& control)
{
    TextKeepingDevice device(control.size());
    // Must come before render, since drawTextItem compares against it while painting.
    device.engine().setBaseBold(control.font().bold());
    control.render(&device);
    // Copied out before the device and its engine go out of scope.
    return device.engine().drawn;
}
