import QtQuick
import Lettaro

// The wins and losses as a ring: `win` and `loss` are the shares of the ring that each section fills.
Canvas {
    id: pie

    property real win: 0
    property real loss: 0

    implicitWidth: 220
    implicitHeight: 220
    onWinChanged: requestPaint()
    onLossChanged: requestPaint()

    onPaint: {
        const context = getContext("2d")
        const centre = width / 2
        const thickness = width * 0.16
        const radius = centre - thickness / 2
        const start = -Math.PI / 2
        context.reset()
        context.lineWidth = thickness
        context.lineCap = "butt"
        context.strokeStyle = Theme.sunk
        context.beginPath()
        context.arc(centre, centre, radius, 0, Math.PI * 2)
        context.stroke()
        const winEnd = start + Math.PI * 2 * Math.max(0, Math.min(1, pie.win))
        context.strokeStyle = Theme.go
        context.beginPath()
        context.arc(centre, centre, radius, start, winEnd)
        context.stroke()
        context.strokeStyle = Theme.rose
        context.beginPath()
        context.arc(centre, centre, radius, winEnd, winEnd + Math.PI * 2 * Math.max(0, Math.min(1, pie.loss)))
        context.stroke()
    }
}
