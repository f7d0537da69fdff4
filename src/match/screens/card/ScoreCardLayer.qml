import QtQuick
import Lettaro

// The score-card layer of the match scene: the board's header, the timer, both cards side by side on a sliding
// root (the local card in view, the opponent's to its right), the Lettaro meter beside the card and the PvP chest.
MatchScoreCardCanvas {
    id: root

    // The layout is drawn for a card that the scaler grows by 1.15 on most phones, in a column that is the
    // screen's width at that scale.
    readonly property real columnWidth: 652
    readonly property real cardX: 40
    readonly property real cardY: 196
    readonly property real cardWidth: 600
    readonly property real rowTop: 16
    readonly property real rowStep: 80
    readonly property real rowHeight: 72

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

    Clip {
        name: "GemBurst"

        NumberAnimation { target: gemBurst; property: "spread"; from: 0; to: 1; duration: 650; easing.type: Easing.OutCubic }
        ScriptAction { script: gemBurst.spread = 0 }
    }

    Clip {
        name: "TimerFlash"

        SequentialAnimation {
            loops: Animation.Infinite

            ColorAnimation { target: timerFill; property: "color"; to: Theme.danger; duration: 260 }
            ColorAnimation { target: timerFill; property: "color"; to: Theme.gold; duration: 260 }
        }
    }

    Item {
        id: scaleRoot

        x: (root.width - width) / 2
        width: root.columnWidth
        height: root.height
        transformOrigin: Item.Top

        // The board's header: its logo and title, or the round in the daily challenge; the bonus button; the gems.
        Item {
            id: header

            x: root.cardX
            y: root.cardY - 60
            width: root.cardWidth
            height: 48

            Picture {
                id: logo

                width: 44
                height: 44
                anchors.verticalCenter: parent.verticalCenter
            }

            MultiTextTitle {
                id: title

                x: 52
                width: 236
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

            Rectangle {
                id: roundChip

                visible: roundText.visible
                anchors.verticalCenter: parent.verticalCenter
                width: roundText.implicitWidth + 44
                height: 44
                radius: height / 2
                color: Theme.chip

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
                x: 298
                width: 124
                height: 44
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
                width: 140
                height: 44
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

                    property real spread: 0

                    anchors.centerIn: gemIcon

                    Repeater {
                        model: 6

                        Picture {
                            required property int index

                            readonly property real angle: index * Math.PI / 3 + 0.3

                            width: 22
                            height: 22
                            x: -11 + Math.cos(angle) * 44 * gemBurst.spread
                            y: -11 + Math.sin(angle) * 34 * gemBurst.spread
                            name: "💎"
                            opacity: gemBurst.spread > 0 && gemBurst.spread < 1 ? 1 - gemBurst.spread : 0
                        }
                    }
                }
            }
        }

        // The turn timer of timed modes.
        Item {
            id: timerTrack

            x: root.cardX + 16
            y: root.cardY - 10
            width: root.cardWidth - 110
            height: 8

            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: Theme.hush
            }

            Rectangle {
                id: timerFill

                property real progress: 1

                width: parent.width * Math.max(0, Math.min(1, progress))
                height: parent.height
                radius: height / 2
                color: Theme.go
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
            width: root.columnWidth
            height: rows1.height + 2 * root.rowTop
            draggable: true
            onDragBegan: root.BeginDrag()
            onDragMoved: delta => root.Drag(delta.x)
            onDragEnded: root.EndDrag()
        }

        Item {
            id: movement

            width: root.columnWidth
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
                radius: Theme.radius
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
                radius: Theme.radius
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

            width: root.columnWidth
            height: root.height
            cardX: root.cardX
            cardY: root.cardY
            rowTop: root.rowTop
            rowStep: root.rowStep
            rowHeight: root.rowHeight
        }

        PvPChest {
            id: chest

            x: root.cardX + root.cardWidth - width
            y: root.cardY + card1.height + 12
        }

        Item {
            id: opponentSpot

            x: root.columnWidth - 60
            y: 60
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
