'use strict';
// The control panel for a phone: every button sends one line of the scene language to
// POST /command with the token the console's address carries; the state comes back in the answer
// and from the display's WebSocket.
(() => {
    const token = new URLSearchParams(location.search).get('token') || '';
    const entry = { route: '', section: '' };
    let field = 'route';
    let state = {};

    const $ = (id) => document.getElementById(id);

    function show(next) {
        state = next || state;
        $('stop').textContent = state.stopName ? state.stopName : '';
        for (const name of ['night', 'clear', 'auto'])
            $(name).setAttribute('aria-pressed', state[name] ? 'true' : 'false');
        for (const b of document.querySelectorAll('[data-backlight]'))
            b.setAttribute('aria-pressed', String(state.backlight) === b.dataset.backlight ? 'true' : 'false');
        $('route').textContent = entry.route;
        $('section').textContent = entry.section;
        for (const f of ['route', 'section'])
            $('field-' + f).setAttribute('aria-pressed', f === field ? 'true' : 'false');
    }

    // What tests read: the commands answered so far.
    const console_ = window.mz70console = { ready: false, answered: 0 };

    async function send(line) {
        $('fault').textContent = '';
        try {
            const answer = await fetch('/command', {
                method: 'POST',
                headers: { 'Authorization': 'Bearer ' + token, 'Content-Type': 'text/plain; charset=utf-8' },
                body: line,
            });
            const text = await answer.text();
            if (answer.ok) show(JSON.parse(text)); else $('fault').textContent = text;
        } catch (error) {
            $('fault').textContent = String(error);
        }
        ++console_.answered;
    }

    const limits = { route: 5, section: 3 };
    const keypad = $('keypad');
    for (const key of ['7', '8', '9', '4', '5', '6', '1', '2', '3', '0', 'C']) {
        const button = document.createElement('button');
        button.textContent = key;
        if (key === 'C') button.setAttribute('aria-label', '消去');
        button.addEventListener('click', () => {
            if (key === 'C') entry[field] = '';
            else if (entry[field].length < limits[field]) entry[field] += key;
            show();
        });
        keypad.appendChild(button);
    }
    for (const f of ['route', 'section'])
        $('field-' + f).addEventListener('click', () => { field = f; show(); });
    $('reset').addEventListener('click', () => {
        if (entry.route) send('route ' + entry.route + ' ' + (entry.section || '1'));
    });
    for (const button of document.querySelectorAll('[data-command]'))
        button.addEventListener('click', () => send(button.dataset.command));
    for (const button of document.querySelectorAll('[data-toggle]'))
        button.addEventListener('click', () =>
            send(button.dataset.toggle + (state[button.dataset.toggle] ? ' off' : ' on')));

    window.addEventListener('mz70state', (event) => show(event.detail));
    show();
    console_.ready = true;
    // The state as the display's viewers get it.
    const socket = new WebSocket('ws://' + location.host + '/live');
    socket.onmessage = (event) => { if (typeof event.data === 'string') show(JSON.parse(event.data)); };
})();
