import QtQuick
import Lettaro

// A text that ships with the game (the terms, the privacy notice, the support page), read over the centre's other
// screens: its title, its text on a panel that scrolls, and the way back.
PageWrapper {
    id: root

    objectName: "PageReader"
    title: heading
    body: text
    backButton: back
    anchors.fill: parent
    // Over the centre's screens that are made after it.
    z: 5

    // The game's ground: its gradient stands over the colour that the theme gives it.
    Ground {
        id: shade

        anchors.fill: parent
    }

    OverlayBackground {
        overlay: shade
    }

    // Nothing below the screen takes a press while it is up.
    PointerArea {
        anchors.fill: parent
    }

    CentreTitle {
        id: heading

        objectName: "PageTitle"
        anchors.top: parent.top
        anchors.topMargin: 40
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 2 * Theme.margin
    }

    // The panel stays; the text scrolls inside it.
    TextElement {
        id: text

        textField: holder
        background: card
        anchors.top: heading.bottom
        anchors.topMargin: 20
        anchors.bottom: back.top
        anchors.bottomMargin: 36
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 2 * Theme.margin

        Slab {
            id: card

            color: "transparent"
            lipColor: Theme.panelLip
            anchors.fill: parent
            radius: Theme.radius
        }

        // What the wrapper sets; the label shows it as styled text.
        Item {
            id: holder

            property string text
            property color color: Theme.ink
            property font font

            visible: false
        }

        Flickable {
            id: scroll

            objectName: "PageScroll"
            anchors.fill: parent
            anchors.topMargin: 12
            anchors.bottomMargin: 12 + Theme.lip
            contentHeight: label.height + 48
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Text {
                id: label

                objectName: "PageText"
                x: 36
                y: 24
                width: scroll.width - 72
                // Rich text: its paragraphs and headings keep their spacing. It takes no presses itself, so that a
                // drag on it scrolls; a tap on a link is the area's below.
                text: "<style>a { color: " + Theme.violet + "; text-decoration: none; font-weight: bold; }</style>" + holder.text
                textFormat: Text.RichText
                enabled: false
                wrapMode: Text.WordWrap
                color: holder.color
                font.family: Theme.font
                font.weight: Font.DemiBold
                font.pixelSize: Theme.text - 2
            }

            PointerArea {
                anchors.fill: label
                onTapped: (position) => {
                    const link = label.linkAt(position.x, position.y)
                    if (link !== "") {
                        Engine.playSound("ButtonClick")
                        root.Follow(link)
                    }
                }
            }
        }
    }

    CentreButton {
        id: back

        objectName: "PageBack"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 48
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 2 * Theme.margin - 40
    }
}
