import QtQuick
import Lettaro

// "Did this help?" with a thumb up and a thumb down, under an open article.
RatingElement {
    id: root

    textElement: question
    likeButton: like
    dislikeButton: dislike
    background: card
    implicitWidth: 600
    implicitHeight: question.height + (like.visible ? like.height + 24 : 0) + 32

    Rectangle {
        id: card

        color: "transparent"
        anchors.fill: parent
        radius: Theme.radius
    }

    TextElement {
        id: question

        textField: questionLabel
        autoApplyTheme: false
        y: 16
        width: parent.width
        height: questionLabel.implicitHeight + 24

        Label {
            id: questionLabel

            anchors.fill: parent
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: question.bottom
        anchors.topMargin: 8
        spacing: 32

        LikeButton {
            id: like

            objectName: "RateUseful"
            textField: likeLabel
            background: likeFace
            autoApplyTheme: false
            width: 200
            height: 96

            Slab {
                id: likeFace

                anchors.fill: parent
                sunk: likeArea.pressed
            }

            Label {
                id: likeLabel

                anchors.centerIn: parent
                anchors.verticalCenterOffset: -Theme.lip / 2
                text: "\uD83D\uDC4D"
                font.pixelSize: Theme.textLarge
            }

            PointerArea {
                id: likeArea

                anchors.fill: parent
                onTapped: {
                    Engine.playSound("ButtonClick")
                    like.Click()
                }
            }
        }

        LikeButton {
            id: dislike

            objectName: "RateNotUseful"
            textField: dislikeLabel
            background: dislikeFace
            autoApplyTheme: false
            width: 200
            height: 96

            Slab {
                id: dislikeFace

                anchors.fill: parent
                sunk: dislikeArea.pressed
            }

            Label {
                id: dislikeLabel

                anchors.centerIn: parent
                anchors.verticalCenterOffset: -Theme.lip / 2
                text: "\uD83D\uDC4E"
                font.pixelSize: Theme.textLarge
            }

            PointerArea {
                id: dislikeArea

                anchors.fill: parent
                onTapped: {
                    Engine.playSound("ButtonClick")
                    dislike.Click()
                }
            }
        }
    }
}
