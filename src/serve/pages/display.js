'use strict';
// Draws the fare display from the program's frames: the whole picture first, then the runs of
// dots that changed, each frame put on the canvas at the browser's next paint.
(() => {
    const params = new URLSearchParams(location.search);
    const zoom = Math.floor(Number(params.get('zoom')) || 0);
    const canvas = document.getElementById('panel');
    const context = canvas.getContext('2d', { alpha: false });
    // What tests and the console read: messages taken, frames drawn, the last state.
    const live = window.mz70live = { received: 0, drawn: 0, state: null };
    let image = null;
    let dirty = null;

    function place() {
        if (!image) return;
        const ratio = window.devicePixelRatio || 1;
        let scale = zoom;
        if (zoom < 1) {
            // Fills the window like full screen: whole device pixels a dot where they fit.
            const fit = Math.min(innerWidth / image.width, innerHeight / image.height) * ratio;
            scale = (fit >= 1 ? Math.floor(fit) : fit) / ratio;
        } else {
            scale = zoom;
        }
        const width = image.width * scale, height = image.height * scale;
        canvas.style.width = width + 'px';
        canvas.style.height = height + 'px';
        canvas.style.left = (zoom >= 1 ? 0 : Math.floor((innerWidth - width) / 2)) + 'px';
        canvas.style.top = (zoom >= 1 ? 0 : Math.floor((innerHeight - height) / 2)) + 'px';
    }

    function mark(x, y, w, h) {
        if (!dirty) { dirty = { x0: x, y0: y, x1: x + w, y1: y + h }; requestAnimationFrame(draw); return; }
        dirty.x0 = Math.min(dirty.x0, x); dirty.y0 = Math.min(dirty.y0, y);
        dirty.x1 = Math.max(dirty.x1, x + w); dirty.y1 = Math.max(dirty.y1, y + h);
    }

    function draw() {
        if (!dirty || !image) return;
        context.putImageData(image, 0, 0, dirty.x0, dirty.y0, dirty.x1 - dirty.x0, dirty.y1 - dirty.y0);
        dirty = null;
        live.drawn = live.received;
    }

    function whole(view) {
        const width = view.getUint16(1, true), height = view.getUint16(3, true);
        image = context.createImageData(width, height);
        canvas.width = width;
        canvas.height = height;
        const dots = image.data;
        for (let i = 0, at = 5; i < width * height; ++i, at += 3) {
            dots[i * 4] = view.getUint8(at);
            dots[i * 4 + 1] = view.getUint8(at + 1);
            dots[i * 4 + 2] = view.getUint8(at + 2);
            dots[i * 4 + 3] = 255;
        }
        place();
        mark(0, 0, width, height);
    }

    function runs(view) {
        if (!image) return;
        const count = view.getUint32(1, true);
        const dots = image.data;
        let at = 5;
        for (let r = 0; r < count; ++r) {
            const row = view.getUint16(at, true), first = view.getUint16(at + 2, true), length = view.getUint16(at + 4, true);
            at += 6;
            let to = (row * image.width + first) * 4;
            for (let i = 0; i < length; ++i, at += 3, to += 4) {
                dots[to] = view.getUint8(at);
                dots[to + 1] = view.getUint8(at + 1);
                dots[to + 2] = view.getUint8(at + 2);
            }
            mark(first, row, length, 1);
        }
    }

    function connect() {
        const socket = new WebSocket((location.protocol === 'https:' ? 'wss://' : 'ws://') + location.host + '/live');
        socket.binaryType = 'arraybuffer';
        socket.onmessage = (event) => {
            if (typeof event.data === 'string') {
                live.state = JSON.parse(event.data);
                window.dispatchEvent(new CustomEvent('mz70state', { detail: live.state }));
                return;
            }
            const view = new DataView(event.data);
            ++live.received;
            if (view.getUint8(0) === 1) whole(view); else if (view.getUint8(0) === 2) runs(view);
        };
        // The program ended or restarted: try again now and then.
        socket.onclose = () => setTimeout(connect, 1000);
    }

    window.addEventListener('resize', place);
    if (canvas) connect();
})();
