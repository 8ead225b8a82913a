// checker-explain's page in a real browser: Debian's chromium, headless,
// driven by puppeteer-core (which brings no browser of its own), the page
// loaded from file:// with the network off. It reads the DOM: one row per
// test and per output without a test, one picture per test that is not
// accepted, and a filter that shows only the verdict chosen; then it sorts
// by a column and keeps a screenshot.
//
//   node page_test.js PAGE TESTS NOT_ACCEPTED SCREENSHOT
// TESTS counts the table's rows, NOT_ACCEPTED the tests with a picture.
'use strict';
const puppeteer = require('puppeteer-core');

const [page, tests, notAccepted, screenshot] = process.argv.slice(2);
const failures = [];
function expect(what, got, want) {
  if (JSON.stringify(got) !== JSON.stringify(want)) {
    failures.push(`${what}: got ${JSON.stringify(got)}, want ${JSON.stringify(want)}`);
  }
}

(async () => {
  const args = ['--headless=new', '--disable-gpu', '--no-first-run'];
  // Chromium refuses to run as root inside its sandbox.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  // Over a pipe, not a socket: with the network off there is no loopback.
  const browser = await puppeteer.launch({executablePath: '/usr/bin/chromium', args, pipe: true});
  try {
    const tab = await browser.newPage();
    const requests = [];
    // The page itself is the one thing it may load: no other file either.
    const address = 'file://' + page;
    tab.on('request', (r) => {
      if (r.url().split('#')[0] !== address) requests.push(r.url());
    });
    const errors = [];
    tab.on('pageerror', (e) => errors.push(String(e)));
    await tab.setViewport({width: 1100, height: 900});
    await tab.goto(address, {waitUntil: 'load'});

    expect('rows', await tab.$$eval('#results tbody tr.test', (r) => r.length), Number(tests));
    expect('pictures', await tab.$$eval('section.explanation svg', (s) => s.length),
           Number(notAccepted));
    expect('explanations with a picture each',
           await tab.$$eval('section.explanation', (s) => s.every((e) => e.querySelector('svg'))),
           true);
    expect('accepted rows without a picture',
           await tab.$$eval('section.explanation[data-verdict=ok]', (s) => s.length), 0);

    // The filter: WA alone, then everything again.
    const visible = (selector) => tab.$$eval(selector, (rows) => rows
        .filter((r) => getComputedStyle(r).display !== 'none')
        .map((r) => r.getAttribute('data-verdict')));
    const all = await visible('#results tbody tr.test');
    await tab.select('#verdict-filter', 'WA');
    const wa = await visible('#results tbody tr.test');
    expect('filtered rows', wa, all.filter((v) => v === 'WA'));
    if (wa.length === 0) failures.push('no WA row to filter');
    const sections = await visible('section.explanation');
    expect('filtered explanations', sections, sections.map(() => 'WA'));
    await tab.screenshot({path: screenshot, fullPage: false});
    await tab.select('#verdict-filter', '');
    expect('all rows again', await visible('#results tbody tr.test'), all);

    // Sorting by the verdict column, twice: ascending, then descending.
    const verdicts = () => tab.$$eval('#results tbody tr.test td:nth-child(2)',
                                      (c) => c.map((e) => e.textContent));
    await tab.click('#results th:nth-child(2)');
    const up = await verdicts();
    expect('sorted up', up, [...up].sort((a, b) => a.localeCompare(b, undefined, {numeric: true})));
    await tab.click('#results th:nth-child(2)');
    expect('sorted down', await verdicts(), [...up].reverse());

    expect('requests beyond the page', requests, []);
    expect('script errors', errors, []);
  } finally {
    await browser.close();
  }
  for (const f of failures) console.log(f);
  console.log(`page_test: ${failures.length} failures`);
  process.exit(failures.length ? 1 : 0);
})().catch((e) => {
  console.log(`page_test: ${e && e.stack ? e.stack : JSON.stringify(e)}`);
  process.exit(1);
});
