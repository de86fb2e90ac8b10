// The players' page: joins a seat at the table over a WebSocket, shows the fight, rolls
// dice and types into the chat. The program holds every rule; the page only sends what
// the player does and shows what it is told.
'use strict';

const $ = (id) => document.getElementById(id);
const store = {
  get seat() { try { return JSON.parse(localStorage.getItem('vorn.seat') || 'null'); } catch { return null; } },
  set seat(v) { if (v) localStorage.setItem('vorn.seat', JSON.stringify(v)); else localStorage.removeItem('vorn.seat'); },
};

let socket = null;
let needCode = false;
let joined = false;
let pendingJoin = null;   // the join to send once the socket is open
let lastChat = '';
let reconnectTimer = null;

// ---- Sound: the step tones, played only after a tap has turned sound on. ----
let audio = null;
$('sound').addEventListener('click', () => {
  if (audio) { audio.close(); audio = null; $('sound').textContent = 'Sound: off'; return; }
  audio = new (window.AudioContext || window.webkitAudioContext)();
  $('sound').textContent = 'Sound: on';
});

function sweep(from, to, ms, start) {
  const osc = audio.createOscillator();
  const gain = audio.createGain();
  osc.type = 'square';
  gain.gain.value = 0.08;
  osc.frequency.setValueAtTime(from, start);
  osc.frequency.linearRampToValueAtTime(to, start + ms / 1000);
  osc.connect(gain).connect(audio.destination);
  osc.start(start);
  osc.stop(start + ms / 1000);
}

function playTone(tone) {
  if (!audio || !tone) return;
  const now = audio.currentTime;
  if (tone === 'rising') sweep(440, 560, 120, now);
  else if (tone === 'falling') sweep(550, 440, 110, now);
  else if (tone === 'alarm') for (let i = 0; i < 5; i++) sweep(4000, 4000, 50, now + i * 0.05);
}

// ---- The connection. ----
function codeNow() {
  return needCode ? ($('code').value.trim() || (store.seat && store.seat.code) || '') : '';
}

function connect(code) {
  if (socket) { socket.onclose = null; socket.close(); }
  const scheme = location.protocol === 'https:' ? 'wss://' : 'ws://';
  const query = code ? '?code=' + encodeURIComponent(code) : '';
  socket = new WebSocket(scheme + location.host + '/ws' + query);
  let opened = false;
  socket.onopen = () => {
    opened = true;
    if (pendingJoin) { send(pendingJoin); pendingJoin = null; }
    else if (store.seat) send({ type: 'resume', token: store.seat.token, code });
  };
  socket.onmessage = (event) => { try { handle(JSON.parse(event.data)); } catch (e) { console.error(e); } };
  socket.onclose = () => {
    socket = null;
    if (!opened) {
      // The server refused the connection itself: a wrong table code, or a full server.
      if (!joined) store.seat = null;
      if (!joined) { showJoin('The table did not let this page in: check the table code.'); return; }
    }
    if (joined || store.seat) {
      $('game-message').textContent = 'Connection lost: trying again...';
      clearTimeout(reconnectTimer);
      reconnectTimer = setTimeout(() => connect((store.seat && store.seat.code) || ''), 2000);
    }
    if (!joined) $('join-message').textContent = $('join-message').textContent || 'The table did not answer.';
  };
}

function send(message) {
  if (socket && socket.readyState === WebSocket.OPEN) socket.send(JSON.stringify(message));
}

// ---- What the program tells the page. ----
const handlers = {
  joined(m) {
    joined = true;
    store.seat = { token: m.token, code: codeNow() || (store.seat && store.seat.code) || '' };
    $('my-name').textContent = m.name;
    $('autosend').checked = !!m.autoSend;
    $('join-panel').hidden = true;
    $('game').hidden = false;
    $('game-message').textContent = '';
  },
  refused(m) {
    if (!joined) store.seat = null;
    showJoin(m.text);
  },
  left() {
    store.seat = null;
    showJoin('You left the table.');
  },
  link(m) {
    $('link').textContent = m.on ? 'Link: ON' : 'Link: OFF';
    $('link').className = m.on ? 'on' : 'off';
  },
  segment(m) {
    $('segment').textContent = 'Segment ' + m.segment;
    $('turn').textContent = 'Turn ' + m.turn;
    playTone(m.tone);
  },
  players(m) {
    const list = $('players');
    list.replaceChildren(...m.names.map((n) => { const li = document.createElement('li'); li.textContent = n; return li; }));
  },
  dice(m) {
    const text = m.rows.join('\n');
    if (m.gm) {
      $('gm-dice-box').hidden = false;
      $('gm-dice').textContent = text;
    } else {
      $('my-dice').textContent = text;
      $('steps').hidden = m.kind !== 'X';
      $('sent').textContent = m.sent ? 'Sent to GM' : '';
    }
  },
  chat(m) {
    lastChat = m.text;
    if (m.open) {
      $('chat-panel').hidden = false;
      $('chat-title').textContent = m.private ? 'Private chat with the GM' : 'General chat';
      const area = $('chat');
      area.value = m.text;
      area.readOnly = !m.mayType;
      area.selectionStart = area.selectionEnd = area.value.length;
      area.scrollTop = area.scrollHeight;
    } else {
      $('chat-panel').hidden = true;
      const link = $('chat-download');
      if (link.href.startsWith('blob:')) URL.revokeObjectURL(link.href);
      link.href = URL.createObjectURL(new Blob([lastChat], { type: 'text/plain' }));
      $('chat-saved').hidden = false;
    }
  },
  message(m) { $('game-message').textContent = m.text; },
};

function handle(message) {
  const handler = handlers[message.type];
  if (handler) handler(message);
}

function showJoin(text) {
  joined = false;
  $('game').hidden = true;
  $('join-panel').hidden = false;
  $('join-message').textContent = text || '';
}

// ---- What the player does. ----
$('join-form').addEventListener('submit', (event) => {
  event.preventDefault();
  $('join-message').textContent = '';
  const code = codeNow();
  pendingJoin = { type: 'join', name: $('name').value, code };
  store.seat = null;
  connect(code);
});

$('leave').addEventListener('click', () => send({ type: 'leave' }));

function roll(expr) { if (expr) send({ type: 'roll', expr: expr.toUpperCase() }); }
$('dice-form').addEventListener('submit', (event) => { event.preventDefault(); roll($('dice').value.trim()); });
for (const b of document.querySelectorAll('[data-roll]')) b.addEventListener('click', () => roll(b.dataset.roll));
for (const b of document.querySelectorAll('[data-step]')) b.addEventListener('click', () => send({ type: 'step', key: b.dataset.step }));
$('send').addEventListener('click', () => send({ type: 'send' }));
$('autosend').addEventListener('change', () => send({ type: 'autosend', on: $('autosend').checked }));
$('close-chat').addEventListener('click', () => send({ type: 'closechat' }));

// The chat's text is the program's: every key goes there, and the text comes back.
$('chat').addEventListener('beforeinput', (event) => {
  event.preventDefault();
  if ($('chat').readOnly) return;
  const t = event.inputType;
  if (t === 'insertLineBreak' || t === 'insertParagraph') send({ type: 'key', key: 'Enter' });
  else if (t === 'deleteContentBackward') send({ type: 'key', key: 'Backspace' });
  else if (t.startsWith('insert') && event.data) for (const ch of event.data) send({ type: 'key', char: ch });
});

// ---- Start: ask whether the table wants a code, then take the seat back if there is one. ----
(async function start() {
  const fromUrl = new URLSearchParams(location.search).get('code');
  try {
    const table = await (await fetch('/table.json', { cache: 'no-store' })).json();
    needCode = !!table.code;
  } catch { needCode = false; }
  $('code-row').hidden = !needCode;
  if (fromUrl) $('code').value = fromUrl;
  else if (store.seat && store.seat.code) $('code').value = store.seat.code;
  if (store.seat) connect(store.seat.code || '');
})();
