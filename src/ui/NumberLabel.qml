import QtQuick
import Lettaro

// A number in the game's face, such as a score, a total or a countdown. The face's 4 stands wide of its neighbours,
// so that 254 would read as "25 4": the gaps beside each 4 are closed to those of the other digits. `text` is the
// text as given; what is drawn is the same text, only spaced.
Item {
    id: root

    property string text
    property alias color: shown.color
    property alias font: shown.font
    property alias horizontalAlignment: shown.horizontalAlignment
    property alias verticalAlignment: shown.verticalAlignment
    readonly property alias contentWidth: shown.contentWidth

    implicitWidth: shown.implicitWidth
    implicitHeight: shown.implicitHeight

    // How much wider than the 0's the 4's side bearings are, in pixels at this size.
    readonly property real wideBefore: Math.max(0, four.tightBoundingRect.x - zero.tightBoundingRect.x)
    readonly property real wideAfter: Math.max(0, (four.advanceWidth - four.tightBoundingRect.x - four.tightBoundingRect.width)
                                               - (zero.advanceWidth - zero.tightBoundingRect.x - zero.tightBoundingRect.width))

    function spaced(value) {
        let html = ""
        for (let i = 0; i < value.length; ++i) {
            const c = value[i]
            const escaped = c === "&" ? "&amp;" : c === "<" ? "&lt;" : c === ">" ? "&gt;" : c
            const cut = (c === "4" ? root.wideAfter : 0) + (value[i + 1] === "4" ? root.wideBefore : 0)
            html += cut > 0.5 ? "<span style=\"letter-spacing:" + (-cut).toFixed(1) + "px\">" + escaped + "</span>" : escaped
        }
        return html
    }

    Text {
        id: shown

        anchors.fill: parent
        text: root.spaced(root.text)
        textFormat: Text.RichText
        color: Theme.ink
        font.family: Theme.font
        font.weight: Font.Bold
        font.pixelSize: Theme.text
        verticalAlignment: Text.AlignVCenter
    }

    TextMetrics { id: four; font: shown.font; text: "4" }
    TextMetrics { id: zero; font: shown.font; text: "0" }
}
