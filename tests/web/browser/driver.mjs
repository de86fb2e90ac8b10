// Drives Debian's Chromium for the end-to-end test: one JSON command a line on standard
// input, one JSON answer a line on standard output ({"ok":true,"value":...} or
// {"ok":false,"error":"..."}). Each page has a browser context of its own, so its local
// storage is its own, as two phones' would be.
import { chromium } from 'playwright-core';
import { createInterface } from 'node:readline';
import { existsSync } from 'node:fs';
import { join } from 'node:path';

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(':')) {
    for (const name of ['chromium', 'chromium-browser']) {
      const path = join(dir, name);
      if (existsSync(path)) return path;
    }
  }
  return '/usr/bin/chromium';
}

// Playwright starts the browser on a new empty profile of its own, removed at the end.
const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];
if (process.getuid?.() === 0) args.push('--no-sandbox');

const browser = await chromium.launch({ executablePath: findChromium(), args });
const pages = new Map();
const TIMEOUT = 30000;

function page(n) {
  const p = pages.get(n);
  if (!p) throw new Error(`no page ${n}`);
  return p;
}

const commands = {
  async open({ page: n, url, width = 390, height = 844 }) {
    const context = await browser.newContext({ viewport: { width, height } });
    const p = await context.newPage();
    pages.set(n, p);
    await p.goto(url);
  },
  async fill({ page: n, label, text }) { await page(n).getByLabel(label, { exact: true }).fill(text); },
  async click({ page: n, name }) { await page(n).getByRole('button', { name, exact: true }).click(); },
  // Keys typed into a field, one after the other, as a player types them.
  async type({ page: n, label, text }) {
    const field = page(n).getByLabel(label, { exact: true });
    await field.focus();
    await page(n).keyboard.type(text);
  },
  async waitText({ page: n, text, timeout = TIMEOUT }) {
    await page(n).getByText(text, { exact: false }).first().waitFor({ state: 'visible', timeout });
  },
  async waitHidden({ page: n, selector, timeout = TIMEOUT }) {
    await page(n).locator(selector).waitFor({ state: 'hidden', timeout });
  },
  async waitValue({ page: n, label, value, timeout = TIMEOUT }) {
    const field = page(n).getByLabel(label, { exact: true });
    const deadline = Date.now() + timeout;
    for (;;) {
      const now = await field.inputValue();
      if (now === value) return now;
      if (Date.now() > deadline) throw new Error(`${label} holds ${JSON.stringify(now)}, not ${JSON.stringify(value)}`);
      await new Promise((r) => setTimeout(r, 50));
    }
  },
  async text({ page: n, selector }) { return await page(n).locator(selector).innerText(); },
  async visible({ page: n, selector }) { return await page(n).locator(selector).isVisible(); },
  async screenshot({ page: n, path }) {
    await page(n).evaluate(() => window.scrollTo(0, 0));
    await page(n).screenshot({ path, fullPage: false });
  },
};

const lines = createInterface({ input: process.stdin });
const answer = (o) => process.stdout.write(JSON.stringify(o) + '\n');
answer({ ok: true, value: 'ready' });
for await (const line of lines) {
  let command;
  try { command = JSON.parse(line); } catch { answer({ ok: false, error: 'not JSON' }); continue; }
  if (command.do === 'quit') break;
  const run = commands[command.do];
  if (!run) { answer({ ok: false, error: `unknown command ${command.do}` }); continue; }
  try { answer({ ok: true, value: (await run(command)) ?? null }); }
  catch (e) { answer({ ok: false, error: String(e.message || e).split('\n')[0] }); }
}
await browser.close();
