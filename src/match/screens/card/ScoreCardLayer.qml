import QtQuick
import Lettaro

// The score-card layer of the match scene: the board's header, the timer, both cards side by side on a sliding
// root (the local card in view, the opponent's to its right), the Lettaro meter beside the card and the PvP chest.
MatchScoreCardCanvas {
    id: root

    readonly property real cardX: 50
    readonly property real cardY: 236
    readonly property real cardWidth: 690
    readonly property real rowTop: 18
    readonly property real rowStep: 92
    readonly property real rowHeight: 84

    animTileLandSource: Component { TileLandEffect {} }
    movementRootTransform: movement
    roundNumText: roundText
    diamondsText: gemsText
    dicaroValueTooltip: bonusValue
    layoutTitle: title
    layoutLogo: logo
    layoutTooltip: boardTooltip
    opponentAvatar: opponentSpot
    opponentHide: noOpponent
    opponentCard: card2
    dicaroInfo: bonusInfo
    mask: cardShade
    scaler: scaleRoot
    scoreLines1: rows1
    scoreLines2: rows2
    timerImage: timerFill
    timerParent: timerTrack
    timerText: timerLabel
    timerStandardColour: Theme.go
    gemParticles: gemBurst
    lettaroMeter: meter
    anchors.fill: parent

    ourAnimParams: [
        MatchAnimParams { animToScoreCardTime: 0.42; animToScoreCardStagger: 0.07 },
        MatchAnimParams { animToScoreCardTime: 0.40; animToScoreCardStagger: 0.07 },
        MatchAnimParams { animToScoreCardTime: 0.38; animToScoreCardStagger: 0.065 },
        MatchAnimParams { animToScoreCardTime: 0.36; animToScoreCardStagger: 0.06 },
        MatchAnimParams { animToScoreCardTime: 0.34; animToScoreCardStagger: 0.06 }
    ]
    theirAnimParams: [
        MatchAnimParams { animToScoreCardTime: 0.46; animToScoreCardStagger: 0.09; animXPosCurve: Easing.OutCubic; animYPosCurve: Easing.InOutSine },
        MatchAnimParams { animToScoreCardTime: 0.48; animToScoreCardStagger: 0.09; animXPosCurve: Easing.OutCubic; animYPosCurve: Easing.InOutSine },
        MatchAnimParams { animToScoreCardTime: 0.50; animToScoreCardStagger: 0.09; animXPosCurve: Easing.OutCubic; animYPosCurve: Easing.InOutSine },
        MatchAnimParams { animToScoreCardTime: 0.52; animToScoreCardStagger: 0.09; animXPosCurve: Easing.OutCubic; animYPosCurve: Easing.InOutSine },
        MatchAnimParams { animToScoreCardTime: 0.54; animToScoreCardStagger: 0.09; animXPosCurve: Easing.OutCubic; animYPosCurve: Easing.InOutSine }
    ]

    Item {
        id: scaleRoot

        width: root.width
        height: root.height
        transformOrigin: Item.Top

        // The board's header: its logo and title, or the round in the daily challenge; the bonus button; the gems.
        Item {
            id: header

            x: root.cardX
            y: root.cardY - 66
            width: root.cardWidth
            height: 54

            Picture {
                id: logo

                width: 46
                height: 46
                anchors.verticalCenter: parent.verticalCenter
            }

            MultiTextTitle {
                id: title

                x: 54
                width: 300
                height: parent.height

                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    color: Theme.onDark
                    font.pixelSize: Theme.textSmall + 2
                }

                PointerArea {
                    objectName: "BoardInfo"
                    anchors.fill: parent
                    onTapped: root.ShowGameBoardTooltip()
                }
            }

            Chip {
                id: roundChip

                visible: roundText.visible
                anchors.verticalCenter: parent.verticalCenter
                width: roundText.implicitWidth + 44
                height: 48

                Label {
                    id: roundText

                    anchors.centerIn: parent
                    color: Theme.onDark
                    font.pixelSize: Theme.textSmall
                }
            }

            Item {
                id: bonusInfo

                Area { tag: "areaLettaroGuide" }
                x: 360
                width: 130
                height: 48
                anchors.verticalCenter: parent.verticalCenter

                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: Theme.chip
                }

                Label {
                    id: bonusValue

                    anchors.centerIn: parent
                    color: Theme.gold
                    font.pixelSize: Theme.textSmall
                }

                PointerArea {
                    objectName: "LettaroInfo"
                    anchors.fill: parent
                    onTapped: root.ShowDicaroPopup()
                }
            }

            Item {
                id: gems

                Area { tag: "areaMatchGems" }
                anchors.right: parent.right
                width: 150
                height: 48
                anchors.verticalCenter: parent.verticalCenter

                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: Theme.chip
                }

                Picture {
                    id: gemIcon

                    x: 10
                    width: 32
                    height: 32
                    anchors.verticalCenter: parent.verticalCenter
                    name: "💎"
                }

                Label {
                    id: gemsText

                    anchors.left: gemIcon.right
                    anchors.leftMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.onDark
                    font.pixelSize: Theme.textSmall + 2
                }

                Item {
                    id: gemBurst

                    anchors.centerIn: gemIcon

                    Repeater {
                        model: 6

                        Picture {
                            id: bit

                            required property int index

                            width: 22
                            height: 22
                            x: -11
                            y: -11
                            name: "💎"
                            opacity: 0
                        }
                    }
                }
            }
        }

        // The turn timer of timed modes.
        Item {
            id: timerTrack

            x: root.cardX + 20
            y: root.cardY - 12
            width: root.cardWidth - 120
            height: 10

            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: Theme.hush
            }

            Rectangle {
                id: timerFill

                width: parent.width
                height: parent.height
                radius: height / 2
                color: Theme.go
                transformOrigin: Item.Left
            }

            Label {
                id: timerLabel

                anchors.left: parent.right
                anchors.leftMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.onDark
                font.pixelSize: Theme.textSmall
            }
        }

        // Swipes anywhere on the card move between the two cards.
        PointerArea {
            objectName: "ScoreCardSwipe"
            x: 0
            y: root.cardY
            width: root.width
            height: rows1.height + 2 * root.rowTop
            draggable: true
            onDragBegan: root.BeginDrag()
            onDragMoved: delta => root.Drag(delta.x)
            onDragEnded: root.EndDrag()
        }

        Item {
            id: movement

            width: root.width
            height: root.height

            Item {
                id: cardShade

                x: root.cardX
                y: root.cardY + 8
                width: root.cardWidth
                height: rows1.height + 2 * root.rowTop
                opacity: 0.3

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radiusLarge
                    color: Theme.groundBottom
                }
            }

            Rectangle {
                id: card1

                Area { tag: "areaScoreboardScoreAll" }
                x: root.cardX
                y: root.cardY
                width: root.cardWidth
                height: rows1.height + 2 * root.rowTop
                radius: Theme.radiusLarge
                color: Theme.panel

                Column {
                    id: rows1

                    x: 8
                    y: root.rowTop
                    spacing: root.rowStep - root.rowHeight

                    ScoreLine { objectName: "Row1" }
                    ScoreLine { objectName: "Row2" }
                    ScoreLine { objectName: "Row3" }
                    ScoreLine { objectName: "Row4" }
                    ScoreLine { objectName: "Row5" }
                }
            }

            Rectangle {
                id: card2

                x: root.cardX + root.cardSpacing
                y: root.cardY
                width: root.cardWidth
                height: rows2.height + 2 * root.rowTop
                radius: Theme.radiusLarge
                color: Theme.panel

                Column {
                    id: rows2

                    x: 8
                    y: root.rowTop
                    spacing: root.rowStep - root.rowHeight

                    ScoreLine { objectName: "OpponentRow1" }
                    ScoreLine { objectName: "OpponentRow2" }
                    ScoreLine { objectName: "OpponentRow3" }
                    ScoreLine { objectName: "OpponentRow4" }
                    ScoreLine { objectName: "OpponentRow5" }
                }
            }

            Item {
                id: noOpponent

                visible: false
                x: root.cardX + root.cardSpacing
                y: root.cardY
                width: root.cardWidth
                height: card2.height
            }
        }

        LettaroMeter {
            id: meter

            width: root.width
            height: root.height
            cardX: root.cardX
            cardY: root.cardY
            rowTop: root.rowTop
            rowStep: root.rowStep
            rowHeight: root.rowHeight
        }

        PvPChest {
            id: chest

            anchors.right: parent.right
            anchors.rightMargin: 10
            y: root.cardY + card1.height + 14
        }

        Item {
            id: opponentSpot

            x: root.width - 80
            y: 80
        }

        ToolTip {
            id: boardTooltip

            tooltip: bubble
            x: root.cardX
            y: root.cardY - 8
            width: root.cardWidth

            Rectangle {
                id: bubble

                visible: false
                width: parent.width
                height: 200
                radius: Theme.radius
                color: Theme.panel
            }
        }
    }
}
