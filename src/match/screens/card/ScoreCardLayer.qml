import QtQuick
import Lettaro
import Templates

// The score-card layer of the match scene: the board's header, the timer, both cards side by side on a sliding
// root (the local card in view, the opponent's to its right), the Lettaro meter beside the card and the PvP chest.
MatchScoreCardCanvas {
    id: root

    // The scaler's scale brought back to the stage's width, which the card is drawn at. Sizes follow it, rather
    // than a transform, so that the card stays crisp.
    readonly property real k: drawnScale
    readonly property real columnWidth: 652 * k
    readonly property real cardX: 40 * k
    /// Where the card stands: the scene shares the window's height between the card, the rack and the tray.
    property real cardY: 200 * k + Math.max(0, height - 1334) * 0.3
    readonly property real cardWidth: 600 * k
    // A board of short rows draws its squares larger, so that its longest row reaches across the card; every
    // row of a board is drawn at that scale, and the rows stand further apart on a card of fewer rows or on a
    // taller window.
    readonly property real rowScale: Math.max(1, Math.min(1.45, 564 / (Math.max(1, longestBoardRow) * 70 + 80)))
    readonly property real rowK: k * rowScale
    readonly property real rowTop: 16 * k
    readonly property real rowHeight: 72 * rowK
    /// The height the card and its header and strip may take; the scene sets it from what the rack, the tray
    /// and the buttons leave.
    property real room: height - 150 - 112 - 56 - 264
    // Half of what the rows leave of that room spaces them, within bounds, so that the card of a board of few
    // rows, or on a tall window, spreads.
    readonly property real rowGap: Math.max(8 * rowK, Math.min(64 * k,
        (room - 110 * k - 2 * rowTop - boardRows * rowHeight) * 0.5 / Math.max(1, boardRows - 1)))
    readonly property real rowStep: rowHeight + rowGap
    // From the top of the card's header to the foot of the strip under it, whatever the card's place.
    readonly property real blockHeight: 52 * k + card1.height + 58 * k
    // The foot of the card and of the strip under it (the timer and the chest), in the layer's space.
    readonly property real contentBottom: cardY + card1.height + 58 * k
    // The board's bubble stands over the tray; while it shows, the scene lifts this layer above the tiles.
    readonly property bool tooltipShown: bubble.visible
    // The card's shadow, which takes the colour of the match's mode.
    readonly property alias scoreBackground: shadeFill
    /// The opponent's name, which their card shows while it is in view.
    property string opponentName

    animTileLandSource: Component { TileLandEffect { k: root.rowK } }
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
    scaler: scaleProbe
    scoreLines1: rows1
    scoreLines2: rows2
    // Each row is made on its own, so that a card made ahead is made a row at a time.
    rowSource: Component { ScoreLine { k: root.rowK; width: 584 * root.k } }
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

        // A little right of the middle, so that the Lettaro meter on the card's left keeps off the screen's edge
        // as far as the card keeps off the right one.
        x: (root.width - width) / 2 + 3 * k
        width: root.columnWidth
        height: root.height

        // Takes the scale for the screen's aspect; the opponent's bonus banner appears in it.
        Item {
            id: scaleProbe

            objectName: "CardScaler"
            scale: root.cardScale
            width: parent.width
            height: parent.height
            transformOrigin: Item.Top
            z: 10
        }

        // The board's header: its logo and title, or the round in the daily challenge; the bonus button; the gems.
        Item {
            id: header

            x: root.cardX
            y: root.cardY - 52 * k
            width: root.cardWidth
            height: 48 * k

            Picture {
                id: logo

                opacity: title.opacity
                width: 44 * k
                height: 44 * k
                anchors.verticalCenter: parent.verticalCenter
            }

            MultiTextTitle {
                id: title

                x: 52 * k
                width: 236 * k
                height: parent.height
                // Gives way for a moment to the note that the bonus is out of reach.
                opacity: missedNote.opacity > 0 ? 0 : 1

                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    color: Theme.onDark
                    font.pixelSize: (Theme.textSmall + 2) * k
                }

                PointerArea {
                    objectName: "BoardInfo"
                    anchors.fill: parent
                    onTapped: root.ShowGameBoardTooltip()
                }
            }

            // Over the opponent's card, in the title's place: whose card is in view.
            Rectangle {
                objectName: "TheirCardCaption"
                visible: !title.visible && !roundChip.visible
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(theirCard.implicitWidth + 44 * k, 288 * k)
                height: 44 * k
                radius: height / 2
                color: Theme.sky

                Label {
                    id: theirCard

                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, parent.width - 44 * k)
                    elide: Text.ElideRight
                    text: root.opponentName !== ""
                          ? Engine.text("match_their_card", [root.opponentName], Engine.language)
                          : Engine.text("match_opponent_card", [], Engine.language)
                    color: Theme.onDark
                    font.pixelSize: Theme.textSmall * k
                }
            }

            // The chip follows its text, which the card shows in the daily challenge alone; the text is no child
            // of the chip, or a chip once hidden would keep it hidden for good.
            Rectangle {
                id: roundChip

                visible: roundText.visible
                anchors.verticalCenter: parent.verticalCenter
                width: roundText.implicitWidth + 44 * k
                height: 44 * k
                radius: height / 2
                color: Theme.chip
            }

            Label {
                id: roundText

                objectName: "RoundText"
                anchors.centerIn: roundChip
                color: Theme.onDark
                font.pixelSize: Theme.textSmall * k
            }

            // Said once, where the board's name stands, when a row falls short and the meter goes.
            Label {
                id: missedNote

                objectName: "BonusMissedNote"
                x: 0
                width: 284 * k
                height: parent.height
                visible: opacity > 0
                opacity: 0
                textKey: "lettaro_bonus_missed"
                color: Theme.gold
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 14
                font.pixelSize: (Theme.textSmall + 2) * k

                Connections {
                    target: meter

                    function onBonusMissedChanged() {
                        if (meter.bonusMissed && !meter.bonusMissedSaid)
                            missedNoteShow.restart()
                    }
                }

                SequentialAnimation {
                    id: missedNoteShow

                    NumberAnimation { target: missedNote; property: "opacity"; to: 1; duration: 200 }
                    PauseAnimation { duration: 2600 }
                    NumberAnimation { target: missedNote; property: "opacity"; to: 0; duration: 300 }
                }
            }

            Item {
                id: bonusInfo

                Area { tag: "areaLettaroGuide" }
                x: 298 * k
                width: 124 * k
                height: 44 * k
                anchors.verticalCenter: parent.verticalCenter

                // Once the bonus is out of reach its chip fades and its points are struck through.
                opacity: meter.bonusMissed ? 0.55 : 1

                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: Theme.chip
                }

                Label {
                    id: bonusValue

                    objectName: "BonusValue"
                    anchors.centerIn: parent
                    anchors.horizontalCenterOffset: 12 * k

                    Label {
                        anchors.right: parent.left
                        anchors.rightMargin: 8 * k
                        anchors.verticalCenter: parent.verticalCenter
                        text: "★"
                        color: meter.bonusMissed ? Theme.onDarkSoft : Theme.gold
                        font.pixelSize: Theme.textSmall * k
                    }
                    color: meter.bonusMissed ? Theme.onDarkSoft : Theme.gold
                    font.strikeout: meter.bonusMissed
                    font.pixelSize: Theme.textSmall * k
                }

                PointerArea {
                    objectName: "LettaroInfo"
                    anchors.fill: parent
                    onTapped: root.ShowDicaroPopup()
                }
            }

            // The gems, with a plus that says the chip opens the shop.
            Item {
                id: gems

                Area { tag: "areaMatchGems" }
                anchors.right: parent.right
                width: 164 * k
                height: 44 * k
                anchors.verticalCenter: parent.verticalCenter

                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: Theme.chip
                }

                Picture {
                    id: gemIcon

                    x: 10 * k
                    width: 32 * k
                    height: 32 * k
                    anchors.verticalCenter: parent.verticalCenter
                    name: "💎"
                }

                Label {
                    id: gemsText

                    anchors.left: gemIcon.right
                    anchors.leftMargin: 10 * k
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.onDark
                    font.pixelSize: (Theme.textSmall + 2) * k
                }

                Rectangle {
                    id: gemsPlus

                    anchors.right: parent.right
                    anchors.rightMargin: 6 * k
                    anchors.verticalCenter: parent.verticalCenter
                    width: 32 * k
                    height: width
                    radius: width / 2
                    color: Theme.go

                    Label {
                        anchors.centerIn: parent
                        anchors.verticalCenterOffset: -1 * k
                        text: "+"
                        color: Theme.onDark
                        font.pixelSize: (Theme.textSmall + 4) * k
                    }
                }

                PointerArea {
                    objectName: "AddGems"
                    anchors.fill: parent
                    onTapped: root.AddGemsClicked()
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

                            width: 22 * k
                            height: 22 * k
                            x: (-11 + Math.cos(angle) * 44 * gemBurst.spread) * k
                            y: (-11 + Math.sin(angle) * 34 * gemBurst.spread) * k
                            name: "💎"
                            opacity: gemBurst.spread > 0 && gemBurst.spread < 1 ? 1 - gemBurst.spread : 0
                        }
                    }
                }
            }
        }

        // The turn timer of timed modes, in the strip under the card: the time left and a bar that runs down.
        Item {
            id: timerTrack

            x: root.cardX + 4 * k
            y: root.cardY + card1.height + 10 * k
            width: root.cardWidth - 196 * k
            height: 38 * k

            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: Theme.chip
            }

            NumberLabel {
                id: timerLabel

                objectName: "TimerText"
                x: 18 * k
                width: 70 * k
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.onDark
                font.pixelSize: Theme.textSmall * k
            }

            Rectangle {
                x: 96 * k
                width: parent.width - 116 * k
                height: 12 * k
                radius: height / 2
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.hush

                Rectangle {
                    id: timerFill

                    objectName: "TimerBar"

                    property real progress: 1

                    width: parent.width * Math.max(0, Math.min(1, progress))
                    height: parent.height
                    radius: height / 2
                    color: Theme.go
                }
            }
        }

        // Swipes anywhere on the card move between the two cards.
        PointerArea {
            objectName: "ScoreCardSwipe"
            x: 0 * k
            y: root.cardY
            width: root.columnWidth
            height: rows1.height + 2 * root.rowTop
            draggable: true
            onDragBegan: root.BeginDrag()
            onDragMoved: delta => root.Drag(Math.abs(delta.x) >= Math.abs(delta.y) ? delta.x : 0)
            onDragEnded: root.EndDrag()
        }

        Item {
            id: movement

            width: root.columnWidth
            height: root.height

            Item {
                id: cardShade

                x: root.cardX
                y: root.cardY + 8 * k
                width: root.cardWidth
                height: rows1.height + 2 * root.rowTop
                opacity: 0.3

                Rectangle {
                    id: shadeFill

                    anchors.fill: parent
                    radius: Theme.radiusLarge * k
                    color: Theme.groundBottom
                }
            }

            Rectangle {
                id: card1

                objectName: "ourCard"
                Area { tag: "areaScoreboardScoreAll" }
                x: root.cardX
                y: root.cardY
                width: root.cardWidth
                height: rows1.height + 2 * root.rowTop
                radius: Theme.radius * k
                color: Theme.panel

                Column {
                    id: rows1

                    x: 8 * k
                    y: root.rowTop
                    spacing: root.rowStep - root.rowHeight

                    // The card makes its rows here from rowSource.
                }
            }

            Rectangle {
                id: card2

                x: root.cardX + root.cardSpacing
                y: root.cardY
                width: root.cardWidth
                height: rows2.height + 2 * root.rowTop
                radius: Theme.radius * k
                // A cooler white, so that the opponent's card is told from ours at a glance.
                color: Qt.tint(Theme.panel, Qt.rgba(Theme.sky.r, Theme.sky.g, Theme.sky.b, 0.08))

                Column {
                    id: rows2

                    x: 8 * k
                    y: root.rowTop
                    spacing: root.rowStep - root.rowHeight

                    // The card makes its rows here from rowSource.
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

            k: root.k
            width: root.columnWidth
            height: root.height
            cardX: root.cardX
            cardY: root.cardY
            rowTop: root.rowTop
            rowStep: root.rowStep
            rowHeight: root.rowHeight
            rowK: root.rowK
            rows: root.boardRows
        }

        PvPChest {
            id: chest

            k: root.k
            x: root.cardX + root.cardWidth - width
            y: root.cardY + card1.height + 10 * k
            z: 1
        }

        Item {
            id: opponentSpot

            x: root.columnWidth - 60 * k
            y: 60 * k * k
        }

        // The board's bubble: a tap on the title opens it over the card, the next tap anywhere closes it.
        ToolTip {
            id: boardTooltip

            tooltip: bubble
            rewardIconItem: boardIcon
            rewardBoardDividerObj: divider
            rewardBoardImage: boardImage
            rewardName: boardName
            rewardDesc: boardDesc
            // Under the card, over the rack and tray, so that the card it explains stays in sight.
            x: root.cardX
            y: root.contentBottom - 40 * k
            z: 2
            width: root.cardWidth

            Panel {
                id: bubble

                objectName: "BoardTooltip"
                visible: false
                width: parent.width
                height: bubbleContent.height + 48 * k
                z: 10

                Column {
                    id: bubbleContent

                    x: 28 * k
                    y: 24 * k
                    width: parent.width - 56 * k
                    spacing: 12 * k

                    Row {
                        spacing: 16 * k

                        RewardIcon {
                            id: boardIcon

                            size: 88 * k
                            showAmount: false
                            discColor: "transparent"
                        }

                        Label {
                            id: boardName

                            anchors.verticalCenter: parent.verticalCenter
                            font.pixelSize: Theme.text * k
                        }
                    }

                    Rectangle {
                        id: divider

                        width: parent.width
                        height: 3 * k
                        radius: height / 2
                        color: Theme.panelLip
                    }

                    // The board in small, drawn from this match's own card, square for square, so that it
                    // cannot differ from the card above; the board's thumbnail is kept as its name.
                    Item {
                        id: boardImage

                        objectName: "BoardTooltipCard"
                        property string name

                        anchors.horizontalCenter: parent.horizontalCenter
                        width: miniCard.width
                        height: miniCard.height

                        Column {
                            id: miniCard

                            spacing: 4 * k

                            // Row for row, in the card's order, each once the card has made it.
                            Repeater {
                                model: root.ourRows

                                Row {
                                    id: miniRow

                                    required property int index
                                    required property Item modelData

                                    visible: modelData.visible
                                    spacing: 4 * k

                                    Repeater {
                                        model: miniRow.modelData.squareItems ? miniRow.modelData.squareItems.children : []

                                        Rectangle {
                                            required property Item modelData

                                            objectName: "MiniSquare"
                                            readonly property color squareColor: modelData.squareColor

                                            visible: modelData.visible
                                            width: 26 * k
                                            height: 26 * k
                                            radius: 5 * k
                                            color: squareColor
                                        }
                                    }
                                }
                            }
                        }
                    }

                    Label {
                        id: boardDesc

                        width: parent.width
                        wrapMode: Text.WordWrap
                        color: Theme.inkSoft
                        font.pixelSize: Theme.textSmall * k
                    }

                    // What each of the board's bonus squares does.
                    MultiplierTipCard {
                        objectName: "BoardSquaresKey"
                        anchors.horizontalCenter: parent.horizontalCenter
                        k: root.k
                    }
                }
            }
        }
    }
}
