import QtQuick
import Lettaro
import Templates

// The terms of service: it stays until the player accepts.
TermsWrapper {
    id: root

    title: title
    termsDescription: description
    openTermsButton: openTerms
    acceptTermsButton: accept
    termsAddress: address
    anchors.fill: parent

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

    // Anchored one below the other, so that the places are right in the same frame as the texts.
    Item {
        id: stack

        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin - 40
        height: accept.y + accept.height

        CentreLogo {
            id: logo

            anchors.horizontalCenter: parent.horizontalCenter
        }

        CentreTitle {
            id: title

            objectName: "TermsTitle"
            anchors.top: logo.bottom
            anchors.topMargin: 36
            width: parent.width
        }

        CentreText {
            id: description

            objectName: "TermsDescription"
            anchors.top: title.bottom
            anchors.topMargin: 36
            width: parent.width
        }

        CentreButton {
            id: openTerms

            objectName: "OpenTermsPage"
            anchors.top: description.bottom
            anchors.topMargin: 36
            width: parent.width
        }

        CentreText {
            id: address

            objectName: "TermsAddress"
            visible: false
            anchors.top: openTerms.bottom
            anchors.topMargin: visible ? 24 : 0
            width: parent.width
            height: visible ? implicitHeight : 0
        }

        CentreButton {
            id: accept

            objectName: "AcceptTerms"
            kind: "go"
            anchors.top: address.bottom
            anchors.topMargin: 36
            width: parent.width
            transform: Scale {
                id: nudge

                origin.x: accept.width / 2
                origin.y: accept.height / 2
            }
        }
    }

    // The back key cannot close the terms: the accept button swells twice to show the way on.
    Clip {
        name: "Nudge"

        SequentialAnimation {
            loops: 2
            NumberAnimation { target: nudge; properties: "xScale,yScale"; to: 1.08; duration: 140; easing.type: Easing.OutQuad }
            NumberAnimation { target: nudge; properties: "xScale,yScale"; to: 1; duration: 180; easing.type: Easing.InQuad }
        }
    }
}
