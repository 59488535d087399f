/*
 * Draws a character from its appearance and pose with vector shapes, and finds the point over its
 * head where a balloon's tail should aim. Skeleton turns the height and the pose's bob into the
 * hip point, torso length and head size. Both FigurePainter and figureHeadTop build a Skeleton, so
 * the anchor follows the drawing. Painting works in a frame whose origin is the feet point near
 * the box's bottom centre, with y negative upward. The legs are drawn there; then the painter
 * moves to the hip and turns by the lean for everything above, drawing back to front so later
 * shapes cover earlier ones.
 */
#include "characters/qt/character_figure.h"

#include <QPainterPath>
#include <QtMath>

namespace rollwell {

namespace {

// Proportions against the figure's height: a little head-heavy, so faces
// read at the rail's small size.
constexpr double legShare = 0.44;
// With the leg share, these sum to 0.98 of the height. At height 100 that is legs 44, torso 30,
// neck 3 and a head 21 tall, so the head top stands 98 above the feet point before any bob.
constexpr double torsoShare = 0.30;
constexpr double neckShare = 0.03;
constexpr double headShare = 0.21;
constexpr double upperArmShare = 0.16;
constexpr double forearmShare = 0.15;
constexpr double footMargin = 2;

// The colour value is read as packed RGB, and fromRgb makes it opaque.
QColor colourOf(CharacterColour colour) { return QColor::fromRgb(static_cast<QRgb>(colour)); }

// Filled with a darker edge of the same colour, so shapes stay apart when small.
void fillShape(QPainter& painter, const QPainterPath& shape, const QColor& colour) {
    // darker(185) divides the brightness by 1.85 to give the outline.
    painter.setPen(QPen(colour.darker(185), 0.8));
    painter.setBrush(colour);
    painter.drawPath(shape);
}

void strokeLimb(QPainter& painter, QPointF from, QPointF to, double width, const QColor& colour) {
    painter.setPen(QPen(colour.darker(185), width + 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
}

QPainterPath ellipse(QPointF centre, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

// Geometry shared by the painter and the balloon anchor.
struct Skeleton {
    double height;
    // Bob lifts the hip: at height 100 and bob 2, the hip sits at y = -46.
    QPointF hip;       // in the feet's frame, y up negative
    double torso;      // hip to shoulder line
    double headRadiusY;

    Skeleton(const CharacterAppearance& looks, const CharacterPose& pose)
        : height(looks.height), hip(0, -legShare * looks.height - pose.bob), torso(torsoShare * looks.height),
          headRadiusY(headShare * looks.height / 2) {}

    // Given relative to the hip after the lean, so the shoulder line sits one torso length above
    // it.
    QPointF neckBase() const { return {0, -torso}; }  // in the torso's frame
    // At height 100 the head centre is 30 + 3 + 10.5 = 43.5 above the hip.
    QPointF headCentre() const { return {0, -torso - neckShare * height - headRadiusY}; }
};

class FigurePainter {
public:
    FigurePainter(QPainter& painter, const CharacterAppearance& looks, const CharacterPose& pose)
        : p_(painter), looks_(looks), pose_(pose), bone_(looks, pose), h_(looks.height) {
        const bool female = looks.sex == CharacterSex::female;
        // Half-widths scale with build. At height 100 and build 1 they are 15.5 at the shoulders
        // and 12 at the waist, or 13 and 9.5 for a female figure.
        shoulderHalf_ = (female ? 0.13 : 0.155) * h_ * looks.build;
        waistHalf_ = (female ? 0.095 : 0.12) * h_ * looks.build;
    }

    void paint() {
        // The legs stay in the feet frame, so they do not lean. rotate(-lean) turns everything
        // above the hip about it, counter-clockwise on screen for a positive lean. The skirt comes
        // before the torso so the shirt covers its waistband. Side -1 is the figure's right arm,
        // on the viewer's left, and the head is drawn last.
        legs();
        p_.save();
        p_.translate(bone_.hip);
        p_.rotate(-pose_.lean);
        if (looks_.lower == LowerGarment::skirt) skirt();
        torso();
        arm(-1, pose_.rightShoulder, pose_.rightElbow, pose_.dice == DiceHand::right);
        arm(+1, pose_.leftShoulder, pose_.leftElbow, pose_.dice == DiceHand::left);
        head();
        p_.restore();
    }

private:
    void legs() {
        // Under a skirt the legs are thinner and a shade of the skin colour; otherwise they take
        // the trouser colour.
        const bool skirt = looks_.lower == LowerGarment::skirt;
        const QColor legColour = skirt ? colourOf(looks_.skin).darker(108) : colourOf(looks_.lowerColour);
        const double width = (skirt ? 0.055 : 0.085) * h_ * looks_.build;
        for (int side : {-1, +1}) {
            const double swing = qDegreesToRadians(side * pose_.stride);
            const QPointF top = bone_.hip + QPointF(side * waistHalf_ * 0.5, 0);
            // Length runs from the hip to 0.03·h above the feet point, so a bob stretches the
            // legs. With no stride the feet stay put: at height 100 and bob 2 the length is 46 − 3
            // = 43. Stride swings the two legs by the same angle to opposite sides.
            const double length = -bone_.hip.y() - 0.03 * h_;
            const QPointF foot = top + QPointF(std::sin(swing) * length, std::cos(swing) * length);
            strokeLimb(p_, top, foot, width, legColour);
            // The shoe sits 0.02·h outward of the foot.
            fillShape(p_, ellipse(foot + QPointF(side * 0.02 * h_, 0.01 * h_), 0.05 * h_, 0.024 * h_),
                      colourOf(looks_.shoes));
        }
    }

    void skirt() {
        // The skirt runs from 0.02·h above the hip to a hem 0.55 of the leg share below it (24.2
        // at height 100). It flares to 1.45 times the waist, and the hem bows downward in the
        // middle.
        const double top = 0.02 * h_;
        const double hem = legShare * h_ * 0.55;
        QPainterPath path;
        path.moveTo(-waistHalf_, -top);
        path.lineTo(waistHalf_, -top);
        path.lineTo(waistHalf_ * 1.45, hem);
        path.quadTo(0, hem + 0.03 * h_, -waistHalf_ * 1.45, hem);
        path.closeSubpath();
        fillShape(p_, path, colourOf(looks_.lowerColour));
    }

    // below is how far under the hip the bottom edge hangs, so each layer can reach lower than the
    // one beneath it: shirt 0.02·h, vest 0.035·h, jacket 0.09·h. The sides curve from the
    // shoulders to the waist through a control point 60% down the torso.
    QPainterPath torsoShape(double below) const {
        const double top = -bone_.torso;
        QPainterPath path;
        path.moveTo(-shoulderHalf_ * 0.55, top - 0.01 * h_);
        path.lineTo(shoulderHalf_ * 0.55, top - 0.01 * h_);
        path.quadTo(shoulderHalf_, top, shoulderHalf_, top + 0.05 * h_);
        path.quadTo(waistHalf_ * 1.05, top + bone_.torso * 0.6, waistHalf_, below);
        path.lineTo(-waistHalf_, below);
        path.quadTo(-waistHalf_ * 1.05, top + bone_.torso * 0.6, -shoulderHalf_, top + 0.05 * h_);
        path.quadTo(-shoulderHalf_, top, -shoulderHalf_ * 0.55, top - 0.01 * h_);
        path.closeSubpath();
        return path;
    }

    // The open front of a vest or jacket: a V from the collar down to `depth` of the torso.
    QPainterPath opening(double depth, double halfWidth) const {
        const double top = -bone_.torso - 0.02 * h_;
        QPainterPath v;
        v.moveTo(-halfWidth, top);
        v.lineTo(halfWidth, top);
        v.lineTo(0, top + bone_.torso * depth);
        v.closeSubpath();
        return v;
    }

    // Layers go shirt, belt, tie, vest, jacket, bow tie. The tie lies under the vest and jacket
    // and shows through their V openings, while the bow tie is drawn over them.
    void torso() {
        const bool trousers = looks_.lower == LowerGarment::trousers;
        fillShape(p_, torsoShape(0.02 * h_), colourOf(looks_.shirt));
        if (trousers) {
            p_.setPen(QPen(colourOf(looks_.lowerColour).darker(140), 0.05 * h_ * 0.5));
            p_.drawLine(QPointF(-waistHalf_ + 0.5, 0.01 * h_), QPointF(waistHalf_ - 0.5, 0.01 * h_));
        }
        const QPointF collar = bone_.neckBase() + QPointF(0, 0.015 * h_);
        if (looks_.neckwear == Neckwear::tie) {
            QPainterPath tie;
            tie.moveTo(collar);
            tie.lineTo(collar + QPointF(0.022 * h_, 0.05 * h_));
            tie.lineTo(collar + QPointF(0, bone_.torso * 0.62));
            tie.lineTo(collar + QPointF(-0.022 * h_, 0.05 * h_));
            tie.closeSubpath();
            fillShape(p_, tie, colourOf(looks_.neckwearColour));
        }
        // noColour means no vest. The vest is the shirt outline hanging lower, with a V open to
        // 45% of the torso.
        if (looks_.vest != noColour) {
            fillShape(p_, torsoShape(0.035 * h_).subtracted(opening(0.45, shoulderHalf_ * 0.4)), colourOf(looks_.vest));
            buttons(0.5, 3);
        }
        if (looks_.jacket != noColour) {
            // The jacket is the torso outline widened by 6% about the centre line, with a deeper V
            // to 72%. A thin slit marks where its fronts meet, from 0.3 of the torso above the hip
            // to 0.2 below it.
            const double wide = shoulderHalf_ * 1.06;
            QPainterPath coat = torsoShape(0.09 * h_);
            QTransform widen;
            widen.scale(1.06, 1);
            QPainterPath gap;  // where the two fronts meet below the lapels
            gap.addRect(QRectF(-0.006 * h_, -bone_.torso * 0.3, 0.012 * h_, bone_.torso * 0.5));
            coat = widen.map(coat).subtracted(opening(0.72, wide * 0.42)).subtracted(gap);
            fillShape(p_, coat, colourOf(looks_.jacket));
        }
        if (looks_.neckwear == Neckwear::bowTie) {
            const double w = 0.055 * h_, t = 0.022 * h_;
            QPainterPath bow;
            bow.moveTo(collar);
            bow.lineTo(collar + QPointF(-w, -t));
            bow.lineTo(collar + QPointF(-w, t));
            bow.closeSubpath();
            bow.moveTo(collar);
            bow.lineTo(collar + QPointF(w, -t));
            bow.lineTo(collar + QPointF(w, t));
            bow.closeSubpath();
            fillShape(p_, bow, colourOf(looks_.neckwearColour));
            fillShape(p_, ellipse(collar, 0.012 * h_, 0.012 * h_), colourOf(looks_.neckwearColour));
        }
    }

    // The first button sits (1 − from) of the torso above the hip, and each next one 0.045·h
    // lower. At height 100 and from 0.5 they fall at y = −15, −10.5 and −6, in a light shade of
    // the vest colour.
    void buttons(double from, int count) {
        p_.setPen(Qt::NoPen);
        p_.setBrush(colourOf(looks_.vest).lighter(220));
        for (int i = 0; i < count; ++i)
            p_.drawEllipse(QPointF(0, -bone_.torso * (1 - from) + i * 0.045 * h_), 0.009 * h_, 0.009 * h_);
    }

    // Angles are degrees from hanging straight down, mirrored by side, so a positive shoulder
    // angle swings either arm outward. The elbow angle adds to the shoulder's. At 90 and 0 the arm
    // points straight out sideways; at 90 and −90 the forearm hangs down again.
    void arm(int side, double shoulderDegrees, double elbowDegrees, bool holdsDice) {
        // Sleeves take the jacket colour when there is a jacket, else the shirt colour.
        const QColor sleeve = colourOf(looks_.jacket != noColour ? looks_.jacket : looks_.shirt);
        const double upperAngle = qDegreesToRadians(shoulderDegrees);
        const double lowerAngle = qDegreesToRadians(shoulderDegrees + elbowDegrees);
        const QPointF shoulder(side * shoulderHalf_ * 0.86, -bone_.torso + 0.045 * h_);
        const QPointF elbow =
            shoulder + upperArmShare * h_ * QPointF(side * std::sin(upperAngle), std::cos(upperAngle));
        const QPointF wrist = elbow + forearmShare * h_ * QPointF(side * std::sin(lowerAngle), std::cos(lowerAngle));
        const double width = 0.062 * h_ * (looks_.sex == CharacterSex::female ? 0.85 : 1.0);
        strokeLimb(p_, shoulder, elbow, width, sleeve);
        strokeLimb(p_, elbow, wrist, width * 0.9, sleeve);
        fillShape(p_, ellipse(wrist, 0.032 * h_, 0.032 * h_), colourOf(looks_.skin));
        // The dice sit just outward of the hand and above it.
        if (holdsDice) dice(wrist + QPointF(side * 0.01 * h_, -0.035 * h_));
    }

    void dice(QPointF at) {
        // Draws two overlapping dice, the second 0.9 of a die to the right and 0.35 higher, each
        // with one pip at its centre.
        const double size = 0.05 * h_;
        for (int i = 0; i < 2; ++i) {
            const QRectF face(at + QPointF(i * size * 0.9 - size, -i * size * 0.35), QSizeF(size, size));
            p_.setPen(QPen(QColor(110, 10, 10), 0.8));
            p_.setBrush(QColor(205, 25, 30));
            p_.drawRoundedRect(face, size * 0.2, size * 0.2);
            p_.setPen(Qt::NoPen);
            p_.setBrush(Qt::white);
            p_.drawEllipse(face.center(), size * 0.13, size * 0.13);
        }
    }

    void head() {
        // Translate, rotate, then translate back, so the tilt turns the head about the neck base
        // rather than the hip.
        p_.save();
        p_.translate(bone_.neckBase());
        p_.rotate(-pose_.headTilt);
        p_.translate(-bone_.neckBase());
        const QColor skin = colourOf(looks_.skin);
        const QColor hair = colourOf(looks_.hair);
        const QPointF centre = bone_.headCentre();
        const double rx = bone_.headRadiusY * 0.86, ry = bone_.headRadiusY;
        QPainterPath neck;
        // The neck runs from 0.6·ry below the head centre to 0.1·ry under the shoulder line, so it
        // meets the torso with no gap.
        neck.addRect(QRectF(-0.03 * h_, centre.y() + ry * 0.6, 0.06 * h_, -bone_.torso - centre.y() - ry * 0.5));
        fillShape(p_, neck, skin.darker(108));
        // Long hair behind the head is drawn before the face, so the face covers it.
        if (looks_.hairStyle == HairStyle::long_) {
            QPainterPath back;
            back.addRoundedRect(QRectF(centre.x() - rx * 1.2, centre.y() - ry * 1.05, rx * 2.4, ry * 2.9), rx, rx);
            fillShape(p_, back, hair);
        }
        // The ears are half hidden by the face, which is drawn next.
        for (int side : {-1, +1}) fillShape(p_, ellipse(centre + QPointF(side * rx, 0.1 * ry), 0.16 * rx, 0.24 * ry), skin);
        fillShape(p_, ellipse(centre, rx, ry), skin);
        if (looks_.facialHair == FacialHair::beard) beard(centre, rx, ry, hair);
        face(centre, rx, ry, hair);
        hairOnTop(centre, rx, ry, hair);
        p_.restore();
    }

    // The beard runs from ear level round the chin, 1.15·ry below the centre, and back along the
    // upper lip at 0.35·ry. This leaves the cheeks and eyes clear, and the mouth is drawn later,
    // over it.
    void beard(QPointF centre, double rx, double ry, const QColor& hair) {
        QPainterPath path;
        path.moveTo(centre + QPointF(-rx * 0.98, 0));
        path.quadTo(centre + QPointF(-rx, ry * 1.25), centre + QPointF(0, ry * 1.15));
        path.quadTo(centre + QPointF(rx, ry * 1.25), centre + QPointF(rx * 0.98, 0));
        path.quadTo(centre + QPointF(rx * 0.6, ry * 0.35), centre + QPointF(0, ry * 0.35));
        path.quadTo(centre + QPointF(-rx * 0.6, ry * 0.35), centre + QPointF(-rx * 0.98, 0));
        fillShape(p_, path, hair);
    }

    void face(QPointF centre, double rx, double ry, const QColor& hair) {
        const bool female = looks_.sex == CharacterSex::female;
        const QColor ink(35, 25, 20);
        p_.setPen(Qt::NoPen);
        if (female) {
            p_.setBrush(QColor(240, 120, 120, 70));
            for (int side : {-1, +1}) p_.drawEllipse(centre + QPointF(side * rx * 0.55, ry * 0.3), rx * 0.2, ry * 0.13);
        }
        for (int side : {-1, +1}) {
            const QPointF eye = centre + QPointF(side * rx * 0.38, -ry * 0.08);
            p_.setPen(Qt::NoPen);
            p_.setBrush(Qt::white);
            p_.drawEllipse(eye, rx * 0.17, ry * 0.12);
            p_.setBrush(ink);
            p_.drawEllipse(eye + QPointF(0, ry * 0.02), rx * 0.1, ry * 0.1);
            // Men's brows are thicker and a darker shade of the hair colour. Each brow rises
            // toward its outer end.
            p_.setPen(QPen(female ? ink : hair.darker(130), 0.06 * ry * (female ? 1.2 : 1.6), Qt::SolidLine, Qt::RoundCap));
            p_.drawLine(eye + QPointF(-side * rx * 0.18, -ry * 0.2), eye + QPointF(side * rx * 0.2, -ry * 0.24));
        }
        p_.setPen(QPen(colourOf(looks_.skin).darker(150), 0.05 * ry, Qt::SolidLine, Qt::RoundCap));
        p_.drawLine(centre + QPointF(0, ry * 0.05), centre + QPointF(rx * 0.08, ry * 0.28));
        if (looks_.glasses) {
            p_.setPen(QPen(QColor(40, 40, 50), 0.06 * ry));
            p_.setBrush(QColor(200, 230, 255, 60));
            for (int side : {-1, +1}) p_.drawEllipse(centre + QPointF(side * rx * 0.38, -ry * 0.06), rx * 0.3, ry * 0.22);
            p_.drawLine(centre + QPointF(-rx * 0.08, -ry * 0.1), centre + QPointF(rx * 0.08, -ry * 0.1));
        }
        if (looks_.facialHair == FacialHair::moustache) {
            fillShape(p_, ellipse(centre + QPointF(0, ry * 0.4), rx * 0.36, ry * 0.09), hair);
        }
        const QColor lips = female ? QColor(185, 45, 65) : QColor(120, 50, 40);
        const QPointF mouth = centre + QPointF(0, ry * 0.56);
        // At 0.8 the open mouth is 0.152·ry tall and at 0.3 it is 0.082·ry. At 0.05 or less a
        // closed smile is drawn instead.
        if (pose_.mouth > 0.05) {
            p_.setPen(QPen(lips, 0.05 * ry));
            p_.setBrush(QColor(90, 20, 25));
            p_.drawEllipse(mouth, rx * 0.22, ry * (0.04 + 0.14 * pose_.mouth));
        } else {
            QPainterPath smile;
            smile.moveTo(mouth + QPointF(-rx * 0.3, -ry * 0.03));
            smile.quadTo(mouth + QPointF(0, ry * 0.14), mouth + QPointF(rx * 0.3, -ry * 0.03));
            p_.setPen(QPen(lips, 0.07 * ry * (female ? 1.5 : 1.0), Qt::SolidLine, Qt::RoundCap));
            p_.setBrush(Qt::NoBrush);
            p_.drawPath(smile);
        }
    }

    void hairOnTop(QPointF centre, double rx, double ry, const QColor& hair) {
        // This box is slightly larger than the face, so the hair's edge stands just outside the
        // skin.
        const QRectF head(centre.x() - rx * 1.04, centre.y() - ry * 1.06, rx * 2.08, ry * 2.1);
        QPainterPath cap;
        switch (looks_.hairStyle) {
            // Bald shows only tufts over the ears; balding adds a crescent across the crown.
            case HairStyle::bald:
            case HairStyle::balding:
                for (int side : {-1, +1})
                    cap.addEllipse(centre + QPointF(side * rx * 0.86, -ry * 0.1), rx * 0.2, ry * 0.38);
                if (looks_.hairStyle == HairStyle::balding) {
                    cap.moveTo(centre + QPointF(-rx * 0.9, -ry * 0.45));
                    cap.quadTo(centre + QPointF(0, -ry * 1.35), centre + QPointF(rx * 0.9, -ry * 0.45));
                    cap.quadTo(centre + QPointF(0, -ry * 0.95), centre + QPointF(-rx * 0.9, -ry * 0.45));
                }
                break;
            case HairStyle::curly:
                // Nine curls cover the upper half of the head, one every 22.5° from 180° to 360°.
                // With y pointing down, those angles lie above the centre.
                for (int i = 0; i <= 8; ++i) {
                    const double a = qDegreesToRadians(180.0 + i * 22.5);
                    cap.addEllipse(centre + QPointF(std::cos(a) * rx * 0.95, std::sin(a) * ry * 0.92 - ry * 0.05),
                                   rx * 0.34, ry * 0.3);
                }
                break;
            case HairStyle::bun:
                cap.addEllipse(centre + QPointF(0, -ry * 1.05), rx * 0.45, ry * 0.34);
                // A bun adds its ball on top, then takes the same cap as short and long hair.
                [[fallthrough]];
            case HairStyle::short_:
            case HairStyle::long_:
                // Short hair ends at ear level, while long hair and a bun end half a radius lower.
                // The arc covers the crown, and the fringe curves back across the forehead.
                cap.moveTo(centre + QPointF(-rx * 1.04, ry * (looks_.hairStyle == HairStyle::short_ ? 0.0 : 0.5)));
                cap.arcTo(head, 180, -180);
                cap.lineTo(centre + QPointF(rx * 1.04, ry * (looks_.hairStyle == HairStyle::short_ ? 0.0 : 0.5)));
                cap.quadTo(centre + QPointF(rx * 0.7, -ry * 0.75), centre + QPointF(-rx * 0.1, -ry * 0.55));
                cap.quadTo(centre + QPointF(-rx * 0.75, -ry * 0.6), centre + QPointF(-rx * 1.04, ry * 0.1));
                cap.closeSubpath();
                break;
        }
        // Winding fill plus simplified() merge the overlapping curls and tufts into one outline,
        // so no inner edges are stroked.
        cap.setFillRule(Qt::WindingFill);
        fillShape(p_, cap.simplified(), hair);
    }

    QPainter& p_;
    const CharacterAppearance& looks_;
    const CharacterPose& pose_;
    Skeleton bone_;
    double h_;
    double shoulderHalf_ = 0;
    double waistHalf_ = 0;
};

// The feet point is the box's bottom centre, raised by 2 px so the shoes stay inside the box.
QPointF feetOf(const QRectF& box) { return {box.center().x(), box.bottom() - footMargin}; }

}  // namespace

QSizeF figureBox(const CharacterAppearance& appearance) {
    // The box is 1.05·h wide and 1.2·h + 2 tall, rounded up: 105 by 122 at height 100, leaving
    // space around the 0.98·h body.
    return {std::ceil(appearance.height * 1.05), std::ceil(appearance.height * 1.2 + footMargin)};
}

void paintFigure(QPainter& painter, const CharacterAppearance& appearance, const CharacterPose& pose,
                 const QRectF& box) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The pose's opacity multiplies any opacity the caller set. save and restore leave the
    // caller's painter as it was.
    painter.setOpacity(painter.opacity() * pose.opacity);
    painter.translate(feetOf(box));
    FigurePainter(painter, appearance, pose).paint();
    painter.restore();
}

QPointF figureHeadTop(const CharacterAppearance& appearance, const CharacterPose& pose, const QRectF& box) {
    // Uses the painter's hip and lean; QTransform applies the rotation before the translation
    // here, just as the painter does. Head tilt is ignored, and the anchor aims 0.1·ry above the
    // head. At height 100 with no bob or lean, that is 44 + 43.5 + 11.55 = 99.05 above the feet
    // point.
    const Skeleton bone(appearance, pose);
    QTransform lean;
    lean.translate(bone.hip.x(), bone.hip.y());
    lean.rotate(-pose.lean);
    const QPointF top = bone.headCentre() - QPointF(0, bone.headRadiusY * 1.1);
    return feetOf(box) + lean.map(top);
}

}  // namespace rollwell
