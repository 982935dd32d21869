/*
 * Draws a scene onto an image of SceneRenderer::width by height. `render` fills the background by
 * its kind, then draws each entry of the recipe's "draw" array in order, so later entries paint
 * over earlier ones, and ends with a grey frame. Each element is placed from a horizontal fraction
 * of the width and from the shared floor line `ground`. Sizes are fixed pixel offsets, so parts
 * meet where their numbers line up: a chair seat at a sitting hip, a laptop or cup on a desk top.
 * An unknown element name draws nothing, and an unknown pose draws a plain standing figure.
 */
#include "media/SceneRenderer.h"

#include <QJsonArray>
#include <QPainter>
#include <QPainterPath>

namespace kobalin::service {

namespace {

// With a height of 560, this leaves a 110-pixel strip of floor, road, grass or water under the
// wall or sky.
constexpr int ground = 450; // y of the floor line where feet stand

// Any string QColor cannot parse, such as a misspelt name, gives the fallback instead of an
// invalid colour.
QColor colorOf(const QJsonValue& value, const QColor& fallback) {
    const QColor color(value.toString());
    return color.isValid() ? color : fallback;
}

// The three outdoor kinds share the sky and clouds and differ only below. Every other kind,
// "office" included, takes the indoor branch.
void background(QPainter& p, const QString& kind) {
    const QRect upper(0, 0, SceneRenderer::width, ground);
    const QRect lower(0, ground, SceneRenderer::width, SceneRenderer::height - ground);
    // Clouds are overlapping white ellipses, slightly transparent, drawn with no outline.
    if (kind == QLatin1String("outdoor") || kind == QLatin1String("street") || kind == QLatin1String("harbor")) {
        p.fillRect(upper, QColor(0xbf, 0xe3, 0xf5));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawEllipse(QRect(90, 50, 150, 50));
        p.drawEllipse(QRect(160, 35, 120, 55));
        p.drawEllipse(QRect(560, 70, 170, 45));
        if (kind == QLatin1String("harbor")) {
            // The water starts 60 pixels above the floor line and reaches the bottom, so this kind
            // needs no separate lower fill. The brown quay strip over it is 330 pixels wide.
            p.fillRect(QRect(0, ground - 60, SceneRenderer::width, SceneRenderer::height - ground + 60),
                       QColor(0x4f, 0x8f, 0xc0));
            p.fillRect(QRect(0, ground + 30, 330, SceneRenderer::height - ground - 30), QColor(0x9b, 0x7b, 0x5a));
        } else if (kind == QLatin1String("street")) {
            p.fillRect(lower, QColor(0x70, 0x70, 0x74));
            p.setBrush(Qt::white);
            // Lane dashes every 120 pixels from x = 20: 20, 140, ..., 740, which makes 7 dashes on
            // an 800-wide road.
            for (int x = 20; x < SceneRenderer::width; x += 120) {
                p.drawRect(QRect(x, ground + 50, 60, 8));
            }
        } else {
            p.fillRect(lower, QColor(0x8c, 0xc0, 0x6c));
        }
        // The return keeps outdoor scenes free of the indoor wall colour and floor line below.
        return;
    }
    // "store" gets a warmer wall and floor; any other indoor kind gets grey.
    const QColor wall = kind == QLatin1String("store") ? QColor(0xf3, 0xe9, 0xd2) : QColor(0xe9, 0xe4, 0xda);
    p.fillRect(upper, wall);
    p.fillRect(lower, kind == QLatin1String("store") ? QColor(0xc9, 0xb8, 0x98) : QColor(0xa7, 0xa9, 0xad));
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 2));
    p.drawLine(0, ground, SceneRenderer::width, ground);
}

// A person in a pose. x is the centre, the feet on the floor (or on a chair when sitting).
void person(QPainter& p, int x, const QString& pose, const QString& gender, const QColor& shirt) {
    // These four poses share the seated body: the hip is 10 pixels lower, and the thigh runs to
    // the right.
    const bool sitting = pose == QLatin1String("sit") || pose == QLatin1String("type") ||
                         pose == QLatin1String("read-sit") || pose == QLatin1String("ride");
    // Standing: hip = 345, shoulder = 250, head centre = 212. Sitting: 355, 260, 222. The sitting
    // hip, ground - 95, is the top of a chair seat.
    const int hip = sitting ? ground - 95 : ground - 105;
    const int shoulder = hip - 95;
    const int headY = shoulder - 38;
    const QColor skin(0xe8, 0xb9, 0x8f);
    const QColor trousers(0x3a, 0x45, 0x5c);
    QPen limb(trousers, 14, Qt::SolidLine, Qt::RoundCap);
    // legs
    p.setPen(limb);
    if (sitting) {
        // The thigh reaches 55 pixels to the right before the shin drops to the floor. The figure
        // therefore faces right, away from the chair's backrest at its left edge.
        p.drawLine(x, hip, x + 55, hip);
        p.drawLine(x + 55, hip, x + 55, ground);
    } else if (pose == QLatin1String("walk") || pose == QLatin1String("push") || pose == QLatin1String("carry")) {
        p.drawLine(x, hip, x - 25, ground);
        p.drawLine(x, hip, x + 25, ground);
    } else if (pose == QLatin1String("climb")) {
        // Neither foot reaches the floor: a standing climber's feet end at 405 and 390, lifted off
        // the ground as if on a rung.
        p.drawLine(x, hip, x - 10, hip + 60);
        p.drawLine(x, hip, x + 15, hip + 45);
    } else {
        p.drawLine(x - 8, hip, x - 12, ground);
        p.drawLine(x + 8, hip, x + 12, ground);
    }
    // body
    const int bend = pose == QLatin1String("bend") ? 40 : 0;
    QPainterPath body;
    body.moveTo(x - 26 + bend, shoulder + bend / 2);
    body.lineTo(x + 26 + bend, shoulder + bend / 2);
    // The torso's lower edge is 8 pixels below the hip, which hides where the legs start.
    body.lineTo(x + 22, hip + 8);
    body.lineTo(x - 22, hip + 8);
    body.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(shirt);
    p.drawPath(body);
    // arms
    QPen arm(shirt.darker(115), 12, Qt::SolidLine, Qt::RoundCap);
    p.setPen(arm);
    const QPoint sl(x - 22 + bend, shoulder + 8 + bend / 2);
    const QPoint sr(x + 22 + bend, shoulder + 8 + bend / 2);
    // Draws both arms from the shoulder points, then the hands as skin-coloured dots of radius 7.
    // It switches back to the arm pen afterwards, so each pose branch starts from the same pen.
    auto arms = [&](QPoint left, QPoint right) {
        p.drawLine(sl, left);
        p.drawLine(sr, right);
        p.setPen(Qt::NoPen);
        p.setBrush(skin);
        p.drawEllipse(left, 7, 7);
        p.drawEllipse(right, 7, 7);
        p.setPen(arm);
    };
    if (pose == QLatin1String("type")) {
        // Hands reach forward and down to keyboard height for a laptop on a desk in front of the
        // seated figure.
        arms({x + 50, shoulder + 55}, {x + 62, shoulder + 58});
    } else if (pose == QLatin1String("reach") || pose == QLatin1String("climb") || pose == QLatin1String("paint")) {
        arms({x - 30, shoulder + 60}, {x + 45, shoulder - 60});
    } else if (pose == QLatin1String("point")) {
        arms({x - 30, shoulder + 70}, {x + 85, shoulder - 20});
    } else if (pose == QLatin1String("carry")) {
        arms({x + 35, shoulder + 45}, {x + 45, shoulder + 40});
        // The box is drawn after the arms and covers both hands, which fall inside it, so the
        // figure seems to hold it.
        p.setPen(QPen(QColor(0x7a, 0x55, 0x30), 2));
        p.setBrush(QColor(0xc8, 0x9b, 0x62));
        p.drawRect(QRect(x + 15, shoulder + 10, 70, 55));
    } else if (pose == QLatin1String("water")) {
        arms({x - 28, shoulder + 70}, {x + 70, shoulder + 40});
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x3c, 0x8d, 0x5a));
        p.drawRoundedRect(QRect(x + 60, shoulder + 30, 50, 38), 6, 6);
        p.setPen(QPen(QColor(0x3c, 0x8d, 0x5a), 6));
        // Spout of the watering can, then a dotted stream falling from its tip.
        p.drawLine(x + 108, shoulder + 40, x + 140, shoulder + 25);
        p.setPen(QPen(QColor(0x4f, 0x8f, 0xc0), 3, Qt::DotLine));
        p.drawLine(x + 142, shoulder + 28, x + 150, shoulder + 90);
    } else if (pose == QLatin1String("read") || pose == QLatin1String("read-sit")) {
        arms({x + 30, shoulder + 45}, {x + 55, shoulder + 40});
        p.setPen(QPen(QColor(0x99, 0x99, 0x99), 1));
        p.setBrush(Qt::white);
        // The page is drawn after the arms, and both hands fall inside it, so it hides them.
        p.drawRect(QRect(x + 25, shoulder - 5, 50, 60));
    } else if (pose == QLatin1String("phone")) {
        arms({x - 28, shoulder + 70}, {x + 14, shoulder - 26});
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x22, 0x22, 0x22));
        p.drawRoundedRect(QRect(x + 8, shoulder - 44, 12, 26), 3, 3);
    } else if (pose == QLatin1String("push") || pose == QLatin1String("ride")) {
        arms({x + 60, shoulder + 35}, {x + 65, shoulder + 30});
    } else if (pose == QLatin1String("umbrella")) {
        arms({x - 28, shoulder + 70}, {x + 30, shoulder + 5});
        p.setPen(QPen(QColor(0x33, 0x33, 0x33), 4));
        // The pole runs from the raised hand to 80 pixels above the head centre.
        p.drawLine(x + 30, shoulder + 5, x + 30, headY - 80);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xd9, 0x4f, 0x4f));
        // Qt arc angles are in sixteenths of a degree, so 0 to 180 * 16 is the upper half of the
        // 180 by 90 box: a canopy over the head.
        p.drawPie(QRect(x - 60, headY - 120, 180, 90), 0, 180 * 16);
    } else if (pose == QLatin1String("shake")) {
        arms({x - 28, shoulder + 70}, {x + 48, shoulder + 45});
    } else if (pose == QLatin1String("bend")) {
        arms({x + 50, ground - 30}, {x + 70, ground - 25});
    } else {
        // Default pose, including unknown names: both arms hang straight at the sides.
        arms({x - 30, shoulder + 75}, {x + 30, shoulder + 75});
    }
    // head and hair
    p.setPen(Qt::NoPen);
    p.setBrush(skin);
    // The head is drawn last, with the same bend offset as the shoulders, so it sits over the top
    // of the torso and arms.
    p.drawEllipse(QPoint(x + bend, headY + bend / 2), 26, 28);
    p.setBrush(QColor(0x3b, 0x2a, 0x20));
    if (gender == QLatin1String("f")) {
        // For "f": a top cap plus two 40-pixel strips beside the face for long hair. Any other
        // value gets only a shorter cap.
        p.drawChord(QRect(x + bend - 28, headY + bend / 2 - 32, 56, 50), 0, 180 * 16);
        p.drawRect(QRect(x + bend - 28, headY + bend / 2 - 8, 10, 40));
        p.drawRect(QRect(x + bend + 18, headY + bend / 2 - 8, 10, 40));
    } else {
        p.drawChord(QRect(x + bend - 27, headY + bend / 2 - 30, 54, 36), 0, 180 * 16);
    }
}

// An element is an array: kind, a horizontal position as a fraction of the width, then
// kind-specific values.
void element(QPainter& p, const QJsonArray& spec) {
    const QString kind = spec.at(0).toString();
    // The fraction is scaled and truncated: 0.5 gives x = 400, and 0.333 gives 266.
    const int x = static_cast<int>(spec.at(1).toDouble() * SceneRenderer::width);
    const QPen outline(QColor(0x44, 0x44, 0x44), 2);
    p.setPen(outline);
    if (kind == QLatin1String("person")) {
        person(p, x, spec.at(2).toString(), spec.at(3).toString(), colorOf(spec.at(4), QColor(0x5b, 0x8d, 0xd6)));
    } else if (kind == QLatin1String("desk") || kind == QLatin1String("table")) {
        // The optional width is also a fraction: 0.4 gives 320 pixels. Without it the desk is 240
        // wide. The top sits at ground - 120, and the legs fill the 104 pixels below it.
        const int w = spec.size() > 2 ? static_cast<int>(spec.at(2).toDouble() * SceneRenderer::width) : 240;
        p.setBrush(QColor(0xa0, 0x70, 0x45));
        p.drawRect(QRect(x - w / 2, ground - 120, w, 16));
        p.drawRect(QRect(x - w / 2 + 10, ground - 104, 12, 104));
        p.drawRect(QRect(x + w / 2 - 22, ground - 104, 12, 104));
    } else if (kind == QLatin1String("laptop")) {
        p.setBrush(QColor(0x55, 0x5a, 0x66));
        // The base's lower edge is ground - 120, the desk top, so a laptop at a desk's x rests on
        // it.
        p.drawRect(QRect(x - 40, ground - 128, 80, 8));
        // The screen is a trapezoid leaning back to the left. The lighter one inside it is the
        // display.
        QPolygon screen({QPoint(x - 38, ground - 128), QPoint(x - 48, ground - 185), QPoint(x + 22, ground - 185),
                         QPoint(x + 32, ground - 128)});
        p.drawPolygon(screen);
        p.setBrush(QColor(0x9c, 0xd3, 0xf0));
        p.drawPolygon(QPolygon({QPoint(x - 32, ground - 134), QPoint(x - 40, ground - 178),
                                QPoint(x + 16, ground - 178), QPoint(x + 25, ground - 134)}));
    } else if (kind == QLatin1String("chair")) {
        p.setBrush(QColor(0x33, 0x66, 0x99));
        p.drawRect(QRect(x - 30, ground - 95, 60, 12));
        // The backrest is on the left edge, behind a seated figure, who faces right.
        p.drawRect(QRect(x - 30, ground - 170, 12, 75));
        p.drawLine(x - 24, ground - 83, x - 24, ground);
        p.drawLine(x + 24, ground - 83, x + 24, ground);
    } else if (kind == QLatin1String("plant")) {
        p.setBrush(QColor(0xb5, 0x5d, 0x3c));
        p.drawPolygon(QPolygon({QPoint(x - 30, ground - 60), QPoint(x + 30, ground - 60), QPoint(x + 22, ground),
                                QPoint(x - 22, ground)}));
        p.setBrush(QColor(0x3f, 0x9b, 0x4f));
        p.drawEllipse(QRect(x - 45, ground - 140, 50, 85));
        p.drawEllipse(QRect(x - 5, ground - 150, 50, 95));
        p.drawEllipse(QRect(x - 25, ground - 175, 50, 90));
    } else if (kind == QLatin1String("boxes")) {
        // The box count is optional and defaults to 3. Zero or a negative count draws none.
        const int count = spec.size() > 2 ? spec.at(2).toInt() : 3;
        p.setBrush(QColor(0xc8, 0x9b, 0x62));
        for (int i = 0; i < count; ++i) {
            // Boxes go two to a row, and each higher row moves 60 pixels up and 10 pixels left.
            // For i = 0, 1, 2: (x - 50, ground - 60), (x + 5, ground - 60), (x - 60, ground -
            // 120).
            const int bx = x - 50 + (i % 2) * 55 - (i / 2) * 10;
            const int by = ground - 60 * (i / 2 + 1);
            p.drawRect(QRect(bx, by, 60, 60));
            // A line across the middle of each box, like tape.
            p.drawLine(bx, by + 30, bx + 60, by + 30);
        }
    } else if (kind == QLatin1String("shelf")) {
        p.setBrush(QColor(0x8a, 0x5a, 0x35));
        p.drawRect(QRect(x - 90, ground - 300, 180, 300));
        const QColor books[] = {QColor(0xd9, 0x4f, 0x4f), QColor(0x4f, 0x8f, 0xc0), QColor(0xe8, 0xc5, 0x47),
                                QColor(0x5a, 0xa0, 0x5a)};
        for (int shelf = 0; shelf < 3; ++shelf) {
            // Three compartments, 95 pixels apart, each 85 pixels tall.
            const int sy = ground - 290 + shelf * 95;
            p.setBrush(QColor(0xf0, 0xe6, 0xd2));
            p.drawRect(QRect(x - 80, sy, 160, 85));
            for (int b = 0; b < 7; ++b) {
                // Adding the shelf index to the colour index shifts the sequence on each shelf, so
                // the rows do not repeat.
                p.setBrush(books[(b + shelf) % 4]);
                // Books are 65, 70 or 75 tall, and the top moves up by the same 5-pixel steps.
                // Every book therefore ends at sy + 85, the compartment floor.
                p.drawRect(QRect(x - 76 + b * 22, sy + 20 - (b % 3) * 5, 18, 65 + (b % 3) * 5));
            }
        }
    } else if (kind == QLatin1String("ladder")) {
        p.setPen(QPen(QColor(0xb0, 0xb0, 0xb0), 8));
        p.drawLine(x - 35, ground, x - 10, ground - 330);
        p.drawLine(x + 35, ground, x + 50, ground - 330);
        for (int r = 1; r < 8; ++r) {
            const int ry = ground - r * 42;
            // The rails narrow going up, by 25 pixels on the left and 15 on the right over 330.
            // That is about 3 and 2 pixels per 42-pixel rung, so the rung ends shift by r * 3 and
            // r * 2 to meet the rails.
            p.drawLine(x - 35 + r * 3, ry, x + 35 + r * 2, ry);
        }
    } else if (kind == QLatin1String("bicycle")) {
        // NoBrush keeps the wheels hollow. The wheel centres sit 45 above the floor with a radius
        // of 45, so the wheels touch it.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0x22, 0x22, 0x22), 6));
        p.drawEllipse(QPoint(x - 60, ground - 45), 45, 45);
        p.drawEllipse(QPoint(x + 70, ground - 45), 45, 45);
        p.setPen(QPen(QColor(0xd9, 0x4f, 0x4f), 7));
        p.drawLine(x - 60, ground - 45, x, ground - 50);
        p.drawLine(x, ground - 50, x + 50, ground - 110);
        p.drawLine(x - 60, ground - 45, x - 20, ground - 110);
        p.drawLine(x - 20, ground - 110, x + 50, ground - 110);
        p.drawLine(x + 50, ground - 110, x + 70, ground - 45);
        p.drawLine(x + 50, ground - 110, x + 55, ground - 140);
    } else if (kind == QLatin1String("car") || kind == QLatin1String("bus")) {
        const bool bus = kind == QLatin1String("bus");
        const int w = bus ? 380 : 260;
        // The optional third value sets the body colour, with yellow for a bus and red for a car.
        const QColor body = colorOf(spec.at(2), bus ? QColor(0xe8, 0xa8, 0x3a) : QColor(0xc0, 0x39, 0x2b));
        p.setBrush(body);
        p.drawRoundedRect(QRect(x - w / 2, ground - (bus ? 190 : 95), w, bus ? 160 : 65), 14, 14);
        if (!bus) {
            // Only a car gets a raised cabin. A bus has its windows in the tall body.
            p.drawRoundedRect(QRect(x - 80, ground - 145, 150, 60), 20, 20);
        }
        p.setBrush(QColor(0xcf, 0xe8, 0xf6));
        // Windows run while their left edge is before x + w / 2 - 50. For a car (w = 260) that
        // gives x - 110, x - 35 and x + 40, 3 windows. For a bus (w = 380) it gives x - 170, x -
        // 100, x - 30, x + 40 and x + 110, 5 windows.
        for (int wx = x - w / 2 + 20; wx < x + w / 2 - 50; wx += bus ? 70 : 75) {
            p.drawRect(QRect(wx, ground - (bus ? 175 : 138), bus ? 55 : 55, bus ? 50 : 40));
        }
        p.setBrush(QColor(0x22, 0x22, 0x22));
        p.drawEllipse(QPoint(x - w / 2 + 60, ground - 25), 28, 28);
        p.drawEllipse(QPoint(x + w / 2 - 60, ground - 25), 28, 28);
    } else if (kind == QLatin1String("bench")) {
        p.setBrush(QColor(0x8a, 0x5a, 0x35));
        // The seat is at ground - 95, the same height as a sitting hip, with the backrest 65 above
        // it.
        p.drawRect(QRect(x - 110, ground - 95, 220, 14));
        p.drawRect(QRect(x - 110, ground - 160, 220, 14));
        p.drawRect(QRect(x - 100, ground - 81, 10, 81));
        p.drawRect(QRect(x + 90, ground - 81, 10, 81));
    } else if (kind == QLatin1String("whiteboard")) {
        p.setBrush(Qt::white);
        p.drawRect(QRect(x - 130, ground - 330, 260, 160));
        p.setPen(QPen(QColor(0x4f, 0x8f, 0xc0), 4));
        // A rising zigzag line, like a chart on the board.
        p.drawLine(x - 100, ground - 200, x - 40, ground - 260);
        p.drawLine(x - 40, ground - 260, x + 20, ground - 230);
        p.drawLine(x + 20, ground - 230, x + 90, ground - 300);
    } else if (kind == QLatin1String("window")) {
        p.setBrush(QColor(0xcf, 0xe8, 0xf6));
        p.drawRect(QRect(x - 90, ground - 360, 180, 200));
        p.drawLine(x, ground - 360, x, ground - 160);
        p.drawLine(x - 90, ground - 260, x + 90, ground - 260);
    } else if (kind == QLatin1String("cup")) {
        p.setBrush(Qt::white);
        // The cup's bottom is at ground - 122, just on a desk top at ground - 120.
        p.drawRect(QRect(x - 12, ground - 150, 24, 28));
        p.setBrush(Qt::NoBrush);
        // The arc runs from -90 to +90 degrees: the right half of a circle, forming a handle.
        p.drawArc(QRect(x + 6, ground - 145, 16, 16), -90 * 16, 180 * 16);
    } else if (kind == QLatin1String("cart")) {
        p.setBrush(QColor(0xbb, 0xbb, 0xbb));
        p.drawRect(QRect(x - 60, ground - 120, 120, 70));
        p.drawLine(x - 60, ground - 120, x - 85, ground - 150);
        p.setBrush(QColor(0x22, 0x22, 0x22));
        p.drawEllipse(QPoint(x - 40, ground - 12), 12, 12);
        p.drawEllipse(QPoint(x + 40, ground - 12), 12, 12);
    } else if (kind == QLatin1String("tree")) {
        p.setBrush(QColor(0x7a, 0x55, 0x30));
        p.drawRect(QRect(x - 14, ground - 160, 28, 160));
        p.setBrush(QColor(0x3f, 0x9b, 0x4f));
        p.drawEllipse(QRect(x - 90, ground - 330, 180, 200));
    } else if (kind == QLatin1String("counter")) {
        p.setBrush(QColor(0x6b, 0x8e, 0x9e));
        p.drawRect(QRect(x - 150, ground - 130, 300, 130));
        p.setBrush(QColor(0x33, 0x33, 0x33));
        // The dark block's bottom is ground - 130, the counter top, so it stands on the counter.
        p.drawRect(QRect(x - 40, ground - 175, 80, 45));
    } else if (kind == QLatin1String("papers")) {
        p.setBrush(Qt::white);
        for (int i = 0; i < 3; ++i) {
            // Three thin sheets, each offset 6 right and 3 up, stacked at desk-top height.
            p.drawRect(QRect(x - 30 + i * 6, ground - 132 - i * 3, 60, 10));
        }
    } else if (kind == QLatin1String("boat")) {
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygon({QPoint(x - 140, ground - 70), QPoint(x + 140, ground - 70),
                                QPoint(x + 100, ground - 10), QPoint(x - 110, ground - 10)}));
        p.setBrush(QColor(0x4f, 0x8f, 0xc0));
        p.drawRect(QRect(x - 60, ground - 120, 110, 50));
        p.setPen(QPen(QColor(0x55, 0x55, 0x55), 3));
        // A rope from the bow down and outward, towards where a harbor scene's quay strip lies.
        p.drawLine(x - 140, ground - 60, x - 220, ground + 10);
    } else if (kind == QLatin1String("lamp")) {
        p.setBrush(QColor(0xf3, 0xd2, 0x6b));
        p.drawPolygon(QPolygon({QPoint(x - 35, ground - 300), QPoint(x + 35, ground - 300),
                                QPoint(x + 20, ground - 340), QPoint(x - 20, ground - 340)}));
        p.setPen(QPen(QColor(0x55, 0x55, 0x55), 5));
        p.drawLine(x, ground - 300, x, ground);
    } else if (kind == QLatin1String("clock")) {
        p.setBrush(Qt::white);
        // The clock alone uses a fixed y of 90 from the top rather than the floor line. Its hands
        // point to 12 and just past 3.
        p.drawEllipse(QPoint(x, 90), 40, 40);
        p.drawLine(x, 90, x, 62);
        p.drawLine(x, 90, x + 20, 95);
    } else if (kind == QLatin1String("door")) {
        p.setBrush(QColor(0x8a, 0x5a, 0x35));
        p.drawRect(QRect(x - 60, ground - 300, 120, 300));
        p.setBrush(QColor(0xe8, 0xc5, 0x47));
        p.drawEllipse(QPoint(x + 40, ground - 150), 7, 7);
    }
}

} // namespace

QImage SceneRenderer::render(const QJsonObject& recipe) {
    // Every background kind fills all of the image, which starts with unset pixels.
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    background(painter, recipe.value(QStringLiteral("background")).toString());
    // A non-array entry becomes an empty array.
    for (const QJsonValue& spec : recipe.value(QStringLiteral("draw")).toArray()) {
        element(painter, spec.toArray());
    }
    painter.setPen(QPen(QColor(0x55, 0x55, 0x55), 4));
    painter.setBrush(Qt::NoBrush);
    // The 4-pixel pen is centred on the rectangle's edge. The inset keeps the whole stroke inside
    // the image, and NoBrush leaves the scene visible inside the frame.
    painter.drawRect(image.rect().adjusted(2, 2, -3, -3));
    return image;
}

} // namespace kobalin::service
